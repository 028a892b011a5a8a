/*
 * Tests how OtherMasterModel::fromJson decodes the configuration document, always starting from
 * the complete fixture and changing it with JSON-pointer edits. In those edits std::nullopt
 * removes a member (reported as "found nothing") and nullptr sets it to JSON null. The first test
 * reads one field of each record kind and each value kind from the untouched fixture. The second
 * applies edits that must still decode and checks the values that result. The third expects
 * decoding to fail with exactly the message of the first fault, with no outer text wrapped around
 * it.
 */
#include "home/data/model/othermaster_data_model.h"

#include "document_fixtures.h"
#include "support/qstring_printer.h"
#include "support/thrown_message.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrinex {
namespace {

using namespace Qt::StringLiterals;
using othermaster_data_model::OtherMasterModel;
using testing::completeConfigurationDocument;
using testing::edited;
using testing::thrownMessage;

TEST(OthermasterDataModelTest, DecodesEveryKindOfRecordAndValue)
{
    const OtherMasterModel model = OtherMasterModel::fromJson(completeConfigurationDocument());

    ASSERT_EQ(model.characters.size(), 1u);
    const CharacterBaseEntity& character = model.characters[0];
    EXPECT_EQ(character.characterTypeId, 2);
    EXPECT_EQ(character.usesShift, false);
    EXPECT_EQ(character.hand, Hand::RIGHT);
    EXPECT_EQ(character.finger, Finger::MIDDLE);
    // The symbol code is kept as a raw JSON value, not converted, so it is compared against
    // JsonValue(107) rather than against a plain integer.
    EXPECT_EQ(character.symbolCode, JsonValue(107));
    EXPECT_TRUE(character.imageCode.is_null());
    // The dump shows "x" before "a", so the object keeps the key order of the document and does
    // not sort its keys.
    EXPECT_EQ(character.randomKeyImage.dump(), R"({"x":1,"a":2})");
    EXPECT_EQ(character.translatedCharacter, u"क"_s);
    EXPECT_EQ(character.typingFeedbackSupplement, u"any text at all"_s);
    EXPECT_EQ(character.positionAudio, u"ka_position.mp3"_s);
    // The nested character_type object decodes its name text into the CharacterTypeName
    // enumeration.
    EXPECT_EQ(character.characterType.name, CharacterTypeName::CHARACTER);

    ASSERT_EQ(model.keystrokes.size(), 1u);
    EXPECT_EQ(model.keystrokes[0].descriptionAudio, u"f1_help.mp3"_s);

    ASSERT_EQ(model.games.size(), 1u);
    const GameBaseEntity& game = model.games[0];
    EXPECT_EQ(game.published, true);
    EXPECT_EQ(game.difficultyType.name, DifficultyTypeName::CHARACTER_FALLING);
    ASSERT_EQ(game.gameInstructions.size(), 1u);
    EXPECT_EQ(game.gameInstructions[0].gameInstructionType.id, 7);
    EXPECT_EQ(game.gameInstructions[0].gameInstructionType.name, DifficultyTypeName::TEXT);
    EXPECT_EQ(game.gameInstructions[0].audio, u"background.mp3"_s);
    ASSERT_EQ(game.levels.size(), 1u);
    ASSERT_EQ(game.levels[0].steps.size(), 1u);
    EXPECT_EQ(game.levels[0].steps[0].image, JsonValue("step.png"));

    // at(0) is used below so that a missing row or instruction type throws instead of reading out
    // of range.
    ASSERT_EQ(model.dubiousKey.size(), 1u);
    const RowBaseEntity& row = model.dubiousKey[0].rows.at(0);
    EXPECT_EQ(row.hand, Hand::LEFT);
    EXPECT_EQ(row.finger, Finger::LITTLE);
    EXPECT_EQ(row.fingerPosition, u"up"_s);
    EXPECT_EQ(row.dubiousInstructionTypes.at(0).name, DubiousInstructionTypeName::KEY_ACQUAINTANCE);
    // Each instruction type carries its lesson type id next to its decoded name.
    EXPECT_EQ(row.dubiousInstructionTypes.at(0).lessonTypeId, 13);

    const MessageGroupBaseEntity& group = model.messageCategories.at(0).messageGroups.at(0);
    EXPECT_EQ(group.messageCategoryId, 14);
    EXPECT_EQ(group.messageDetails.at(0).instruction, u"Well done"_s);
    EXPECT_EQ(model.soundConfigurations.at(0).soundFile, u"clap.mp3"_s);

    // The configuration is one nested object and not a list; each line below reaches a different
    // depth of it, from top-level texts down to the certificate grades.
    const ConfigurationBaseEntity& configuration = model.configuration;
    EXPECT_EQ(configuration.commonTestImage, u"test.png"_s);
    EXPECT_EQ(configuration.idleScenario.repeatInterval, 10);
    EXPECT_EQ(configuration.configurationLesson.reinforcementCount, 3);
    EXPECT_EQ(configuration.feedbackMessage.longKeyPressTimer, 1500);
    EXPECT_EQ(configuration.configurationGame.configurationGameTime.enough, 60);
    EXPECT_EQ(configuration.configurationGame.configurationGamePoint.little, 10);
    EXPECT_EQ(configuration.evaluation.accuracy.testPassingPercentage, 50);
    EXPECT_EQ(configuration.evaluation.speed.highLevelSlab, 30);
    EXPECT_EQ(configuration.evaluation.certificateGrade.accuracyGrade.a, 90);
    EXPECT_EQ(configuration.evaluation.certificateGrade.certificateGradeSpeed.c, 10);
    EXPECT_EQ(configuration.isLessonLocked, true);
    EXPECT_EQ(configuration.firstTestNoHi, 8);
    EXPECT_EQ(configuration.masterTestNoEnMr, 17);
    // The fixture leaves first_test_no_en_kn without an integer, so it decodes to nullopt, while
    // its master_test_no_en_kn partner holds 21.
    EXPECT_EQ(configuration.firstTestNoEnKn, std::nullopt);
    EXPECT_EQ(configuration.masterTestNoEnKn, 21);
}

// One decoding case: a label for the trace, the edits made to the complete document, and a check
// run on the decoded model.
struct DecodeCase {
    const char* what;
    std::vector<testing::JsonEdit> edits;
    std::function<void(const OtherMasterModel&)> check;
};

TEST(OthermasterDataModelTest, EdgeCasesDecode)
{
    // Every case must decode without throwing. The uses_shift case removes the "uses_shift?" key,
    // which is the one the decoder reads, and adds a plain "uses_shift"; that value is ignored and
    // usesShift stays nullopt.
    const DecodeCase cases[] = {
        {"all six lists empty",
         {{"/characters", JsonValue::array()}, {"/keystrokes", JsonValue::array()}, {"/games", JsonValue::array()},
          {"/dubious_key", JsonValue::array()}, {"/message_categories", JsonValue::array()},
          {"/sound_configurations", JsonValue::array()}},
         [](const OtherMasterModel& m) {
             // Empty lists are accepted, and the configuration object next to them still decodes,
             // as its id of 18 shows.
             EXPECT_TRUE(m.characters.empty() && m.games.empty() && m.dubiousKey.empty());
             EXPECT_EQ(m.configuration.id, 18);
         }},
        {"row without hand",
         {{"/dubious_key/0/rows/0/hand", std::nullopt}},
         [](const OtherMasterModel& m) { EXPECT_EQ(m.dubiousKey[0].rows[0].hand, std::nullopt); }},
        {"row with an unknown hand",
         {{"/dubious_key/0/rows/0/hand", "left"}},
         [](const OtherMasterModel& m) { EXPECT_EQ(m.dubiousKey[0].rows[0].hand, std::nullopt); }},
        {"uses_shift without the question mark",
         {{"/characters/0/uses_shift?", std::nullopt}, {"/characters/0/uses_shift", true}},
         [](const OtherMasterModel& m) { EXPECT_EQ(m.characters[0].usesShift, std::nullopt); }},
        {"empty hand and unknown finger",
         {{"/characters/0/hand", ""}, {"/characters/0/finger", "Thumb"}},
         [](const OtherMasterModel& m) {
             // An empty hand text maps to Hand::EMPTY and an unknown finger text becomes nullopt.
             // A character's hand still fails when missing, null or unknown, as the fault cases
             // show, whereas a row's hand falls back to nullopt.
             EXPECT_EQ(m.characters[0].hand, Hand::EMPTY);
             EXPECT_EQ(m.characters[0].finger, std::nullopt);
         }},
        {"dubious key tasks of any elements",
         {{"/dubious_key/0/tasks", JsonValue::parse(R"([1, "x", null, {}])")}},
         [](const OtherMasterModel& m) { EXPECT_EQ(m.dubiousKey.size(), 1u); }},
        {"null values under typed keys",
         {{"/games/0/published", nullptr}, {"/configuration/first_test_no_de", nullptr},
          {"/configuration/common_test_image", std::nullopt}},
         [](const OtherMasterModel& m) {
             // A JSON null under a key that expects a flag or an integer gives nullopt, and so
             // does a removed text member.
             EXPECT_EQ(m.games[0].published, std::nullopt);
             EXPECT_EQ(m.configuration.firstTestNoDe, std::nullopt);
             EXPECT_EQ(m.configuration.commonTestImage, std::nullopt);
         }},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh copy of the fixture, so the edits of one case never reach the
        // next.
        c.check(OtherMasterModel::fromJson(edited(completeConfigurationDocument(), c.edits)));
    }
}

// The edits that make the document faulty, and the full message decoding must throw for them.
struct FaultCase {
    std::vector<testing::JsonEdit> edits;
    QString message;
};

TEST(OthermasterDataModelTest, FirstFaultFailsTheDocumentUnwrapped)
{
    // Each message names only the innermost key, for example "A" under accuracy_grade, and not its
    // whole path. An element of a list that is not an object gives a message with no key at all,
    // as in the "/characters/0" case.
    const FaultCase cases[] = {
        {{{"/configuration", std::nullopt}}, uR"("configuration": expected an object, found nothing)"_s},
        {{{"/configuration", JsonValue::array()}}, uR"("configuration": expected an object, found an array)"_s},
        {{{"/configuration/evaluation", std::nullopt}}, uR"("evaluation": expected an object, found nothing)"_s},
        {{{"/configuration/evaluation/certificate_grade/accuracy_grade/A", 1.5}},
         uR"("A": expected an integer or null, found a real number)"_s},
        {{{"/configuration/first_test_no_de", "9"}}, uR"("first_test_no_de": expected an integer or null, found a text)"_s},
        {{{"/configuration/is_lesson_locked", "true"}}, uR"("is_lesson_locked": expected true, false or null, found a text)"_s},
        {{{"/characters/0/hand", std::nullopt}}, uR"("hand": not one of the known texts)"_s},
        {{{"/characters/0/hand", nullptr}}, uR"("hand": not one of the known texts)"_s},
        {{{"/characters/0/hand", "right"}}, uR"("hand": not one of the known texts)"_s},
        {{{"/characters/0/character_type", nullptr}}, uR"("character_type": expected an object, found null)"_s},
        {{{"/characters/0", "k"}}, u"expected an object, found a text"_s},
        {{{"/keystrokes/0/id", "3"}}, uR"("id": expected an integer or null, found a text)"_s},
        {{{"/games/0/difficulty_type", std::nullopt}}, uR"("difficulty_type": expected an object, found nothing)"_s},
        {{{"/games/0/levels/0/steps", nullptr}}, uR"("steps": expected an array, found null)"_s},
        {{{"/dubious_key/0/tasks", std::nullopt}}, uR"("tasks": expected an array, found nothing)"_s},
        {{{"/dubious_key/0/tasks", JsonValue::object()}}, uR"("tasks": expected an array, found an object)"_s},
        {{{"/message_categories/0/message_groups/0/message_details", "none"}},
         uR"("message_details": expected an array, found a text)"_s},
        {{{"/sound_configurations/0/sound_file", 1}}, uR"("sound_file": expected a text or null, found an integer)"_s},
        {{{"/keystrokes", std::nullopt}}, uR"("keystrokes": expected an array, found nothing)"_s},
        // The lists come before the configuration, in document order of the root's keys.
        {{{"/configuration", std::nullopt}, {"/sound_configurations/0/id", true}},
         uR"("id": expected an integer or null, found a flag)"_s},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // thrownMessage runs the call and yields the message it threw, which is compared with the
        // expected text in full.
        EXPECT_EQ(thrownMessage([&] { OtherMasterModel::fromJson(edited(completeConfigurationDocument(), c.edits)); }),
                  c.message);
    }
}

}  // namespace
}  // namespace tavrinex
