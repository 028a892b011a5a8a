/*
 * Turns the settings record of the configuration document into Configuration and the records
 * nested under it: the idle scenario, lesson and feedback settings, the game with its time and
 * point grades, and the evaluation with its accuracy, speed and certificate grades. Each fromJson
 * builds a JsonFields over its value and reads keys one by one into a default-built record. Nested
 * records are read through fields.object with the nested type, so one call on Configuration walks
 * the tree depth first. No state is shared between calls, and the first fault at any depth ends
 * the whole decode.
 */
#include "home/data/model/json_fields.h"
#include "home/data/model/othermaster_data_model.h"

// The settings record of the configuration document and its nested records.
namespace tavrinex::othermaster_data_model {

// configuration_id is copied as sent; nothing here compares it with the owning Configuration's id.
IdleScenario IdleScenario::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    IdleScenario idle;
    idle.id = fields.integer("id");
    idle.tickerSound = fields.integer("ticker_sound");
    idle.repeatInterval = fields.integer("repeat_interval");
    idle.repetitionCount = fields.integer("repetition_count");
    idle.configurationId = fields.integer("configuration_id");
    return idle;
}

// Both counts go through the integer reader, so a count sent as quoted text is a wrong kind and
// fails the whole configuration.
ConfigurationLesson ConfigurationLesson::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    ConfigurationLesson lesson;
    lesson.id = fields.integer("id");
    lesson.spellOutCount = fields.integer("spell_out_count");
    lesson.reinforcementCount = fields.integer("reinforcement_count");
    lesson.configurationId = fields.integer("configuration_id");
    return lesson;
}

FeedbackMessage FeedbackMessage::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    FeedbackMessage feedback;
    feedback.id = fields.integer("id");
    feedback.positionGuidance = fields.integer("position_guidance");
    feedback.humanHelp = fields.integer("human_help");
    feedback.longKeyPressTimer = fields.integer("long_key_press_timer");
    feedback.configurationId = fields.integer("configuration_id");
    return feedback;
}

// One type serves both the game's time grades and its point grades. Its link key is
// configuration_game_id, which names the game rather than the configuration.
ConfigurationGamePointClass ConfigurationGamePointClass::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    ConfigurationGamePointClass grades;
    grades.id = fields.integer("id");
    grades.enough = fields.integer("enough");
    grades.some = fields.integer("some");
    grades.little = fields.integer("little");
    grades.configurationGameId = fields.integer("configuration_game_id");
    return grades;
}

// Both grade objects go through fields.object, so by the header's rules a game missing either one
// fails, and with it the Configuration that holds it.
ConfigurationGame ConfigurationGame::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    ConfigurationGame game;
    game.id = fields.integer("id");
    game.configurationId = fields.integer("configuration_id");
    game.configurationGameTime = fields.object<ConfigurationGamePointClass>("configuration_game_time");
    game.configurationGamePoint = fields.object<ConfigurationGamePointClass>("configuration_game_point");
    return game;
}

// Used for both the evaluation's accuracy and its speed. The three slabs and the pass percentage
// are copied as sent; their order, such as lower below middle, is not checked.
Accuracy Accuracy::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Accuracy accuracy;
    accuracy.id = fields.integer("id");
    accuracy.lowerLevelSlab = fields.integer("lower_level_slab");
    accuracy.middleLevelSlab = fields.integer("middle_level_slab");
    accuracy.highLevelSlab = fields.integer("high_level_slab");
    accuracy.testPassingPercentage = fields.integer("test_passing_percentage");
    accuracy.evaluationId = fields.integer("evaluation_id");
    return accuracy;
}

// The grade keys are the capitals "A", "B" and "C", read exactly as spelled.
AccuracyGrade AccuracyGrade::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    AccuracyGrade grade;
    grade.id = fields.integer("id");
    grade.a = fields.integer("A");
    grade.b = fields.integer("B");
    grade.c = fields.integer("C");
    grade.certificateGradeId = fields.integer("certificate_grade_id");
    return grade;
}

// The accuracy grades and the speed grades share the AccuracyGrade shape.
CertificateGrade CertificateGrade::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    CertificateGrade grade;
    grade.id = fields.integer("id");
    grade.evaluationId = fields.integer("evaluation_id");
    grade.accuracyGrade = fields.object<AccuracyGrade>("accuracy_grade");
    grade.certificateGradeSpeed = fields.object<AccuracyGrade>("certificate_grade_speed");
    return grade;
}

// Nesting is three deep here: Evaluation holds CertificateGrade, which holds two AccuracyGrade
// records. A fault in the deepest one ends the decode of Configuration.
Evaluation Evaluation::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Evaluation evaluation;
    evaluation.id = fields.integer("id");
    evaluation.configurationId = fields.integer("configuration_id");
    evaluation.accuracy = fields.object<Accuracy>("accuracy");
    evaluation.speed = fields.object<Accuracy>("speed");
    evaluation.certificateGrade = fields.object<CertificateGrade>("certificate_grade");
    return evaluation;
}

// The five nested objects are read before the flag and the test numbers, so when both kinds of
// fault are present, a missing nested object is the one reported. The fourteen test-number keys
// come in first and master pairs, one pair per key suffix. Each is read on its own, so under the
// header's rules only a wrong kind under one of them fails.
Configuration Configuration::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Configuration configuration;
    configuration.id = fields.integer("id");
    configuration.commonTestImage = fields.text("common_test_image");
    configuration.idleScenario = fields.object<IdleScenario>("idle_scenario");
    configuration.configurationLesson = fields.object<ConfigurationLesson>("configuration_lesson");
    configuration.feedbackMessage = fields.object<FeedbackMessage>("feedback_message");
    configuration.configurationGame = fields.object<ConfigurationGame>("configuration_game");
    configuration.evaluation = fields.object<Evaluation>("evaluation");
    configuration.isLessonLocked = fields.flag("is_lesson_locked");
    configuration.firstTestNoMr = fields.integer("first_test_no_mr");
    configuration.firstTestNoHi = fields.integer("first_test_no_hi");
    configuration.firstTestNoEn = fields.integer("first_test_no_en");
    configuration.firstTestNoEnMr = fields.integer("first_test_no_en_mr");
    configuration.masterTestNoMr = fields.integer("master_test_no_mr");
    configuration.masterTestNoHi = fields.integer("master_test_no_hi");
    configuration.masterTestNoEn = fields.integer("master_test_no_en");
    configuration.masterTestNoEnMr = fields.integer("master_test_no_en_mr");
    configuration.firstTestNoDe = fields.integer("first_test_no_de");
    configuration.masterTestNoDe = fields.integer("master_test_no_de");
    configuration.firstTestNoEnHi = fields.integer("first_test_no_en_hi");
    configuration.masterTestNoEnHi = fields.integer("master_test_no_en_hi");
    configuration.firstTestNoEnKn = fields.integer("first_test_no_en_kn");
    configuration.masterTestNoEnKn = fields.integer("master_test_no_en_kn");
    return configuration;
}

}  // namespace tavrinex::othermaster_data_model
