// The fill operations of the configuration save for the configuration record and its settings
// rows. Each inserts one row and returns its row id; database errors reach the caller.
#include "home/data/datasource/configuration_row.h"
#include "home/data/datasource/content_text_form.h"
#include "home/data/datasource/database_error_report.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/domain/entity/configuration_base_entity.h"

namespace tavrinex {
namespace {

// Game time and game points share their columns.
template <typename Companion>
Companion gameGradingRow(const QString& courseLanguage, const ConfigurationGamePointBaseEntity& grading)
{
    // configurationRow gives the row already set up for the course, so this template fills only
    // the grading columns. The time and points tables differ only in the Companion type; the
    // entity type is the same for both.
    auto row = configurationRow<Companion>(courseLanguage);
    // The row keeps the entity's own id as serverId. The link to the game comes from the entity's
    // configurationGameId, not from a row id returned by an earlier fill, so this row does not
    // need the game's insert result.
    row.serverId = textForm(grading.id);
    row.enough = textForm(grading.enough);
    row.some = textForm(grading.some);
    row.little = textForm(grading.little);
    row.configurationGameId = textForm(grading.configurationGameId);
    return row;
}

// Accuracy and speed share their columns.
template <typename Companion>
Companion slabRow(const QString& courseLanguage, const AccuracyBaseEntity& slabs)
{
    // Accuracy and speed both arrive as AccuracyBaseEntity. The Companion alone decides which
    // evaluation table the row is written to.
    auto row = configurationRow<Companion>(courseLanguage);
    row.serverId = textForm(slabs.id);
    row.lowerLevelSlab = textForm(slabs.lowerLevelSlab);
    row.middleLevelSlab = textForm(slabs.middleLevelSlab);
    row.highLevelSlab = textForm(slabs.highLevelSlab);
    row.testPassingPercentage = textForm(slabs.testPassingPercentage);
    // evaluationId links the slabs to their evaluation by the entity's own field. The row id that
    // fillOtherMasterConfigurationEvaluationTable returns is not used here.
    row.evaluationId = textForm(slabs.evaluationId);
    return row;
}

// The certificate's accuracy and speed grades share their columns.
template <typename Companion>
Companion letterGradeRow(const QString& courseLanguage, const AccuracyGradeBaseEntity& grades)
{
    // The a, b and c columns take the grade entity's fields as they are. certificateGradeId ties
    // the row to its certificate grade record.
    auto row = configurationRow<Companion>(courseLanguage);
    row.serverId = textForm(grades.id);
    row.a = textForm(grades.a);
    row.b = textForm(grades.b);
    row.c = textForm(grades.c);
    row.certificateGradeId = textForm(grades.certificateGradeId);
    return row;
}

// The rows of a settings record that has only its id and the id of its parent.
template <typename Companion, typename Record>
Companion linkRow(const QString& courseLanguage, const Record& record, Value<QString> Companion::*parentId,
                  const std::optional<qint64>& parent)
{
    // The parent column comes in as a pointer to member, so one template can serve every link
    // record. A game or evaluation passes &Companion::configurationId; a certificate grade passes
    // &Companion::evaluationId.
    auto row = configurationRow<Companion>(courseLanguage);
    row.serverId = textForm(record.id);
    // The pointer to member writes the parent's text form into whichever column the caller named.
    // Every other column is left as configurationRow set it.
    row.*parentId = textForm(parent);
    return row;
}

// This is the only row in the file whose test-number columns take the entity's values as they are,
// without textForm. The columns come in pairs for each course language: a first-test number and a
// master-test number.
OtherMasterConfigurationTableCompanion configurationRootRow(const QString& courseLanguage,
                                                            const ConfigurationBaseEntity& configuration)
{
    auto row = configurationRow<OtherMasterConfigurationTableCompanion>(courseLanguage);
    row.serverId = textForm(configuration.id);
    row.commonTestImage = textForm(configuration.commonTestImage);
    // The typed columns keep a missing value as SQL NULL.
    row.lesson_locked = configuration.isLessonLocked;
    // Each language has a pair, such as mr_first_test with mr_master_test, and the pairs can be
    // set independently. Adding a language means adding both columns here and both fields on the
    // entity.
    row.mr_first_test = configuration.firstTestNoMr;
    row.en_first_test = configuration.firstTestNoEn;
    row.en_mr_first_test = configuration.firstTestNoEnMr;
    row.hi_first_test = configuration.firstTestNoHi;
    row.mr_master_test = configuration.masterTestNoMr;
    row.en_master_test = configuration.masterTestNoEn;
    row.en_mr_master_test = configuration.masterTestNoEnMr;
    row.hi_master_test = configuration.masterTestNoHi;
    row.de_first_test = configuration.firstTestNoDe;
    row.de_master_test = configuration.masterTestNoDe;
    row.en_hi_first_test = configuration.firstTestNoEnHi;
    row.en_hi_master_test = configuration.masterTestNoEnHi;
    row.en_kn_first_test = configuration.firstTestNoEnKn;
    row.en_kn_master_test = configuration.masterTestNoEnKn;
    return row;
}

}  // namespace

// The insert's row id goes straight back to the caller. The caught exception is only reported,
// then rethrown unchanged by the bare throw, so callers still see its original type.
qint64 HomeRemoteDatasource::fillOtherMasterConfigurationTable(const QString& courseLanguage,
                                                               const ConfigurationBaseEntity& configuration)
{
    // Printed as the other configuration writes print it, then passed on: a course without its
    // configuration record must not count as stored.
    try {
        return otherMasterConfigurationTable().insert(configurationRootRow(courseLanguage, configuration));
    } catch (const std::exception& error) {
        reportDatabaseError(error);
        throw;
    }
}

// The idle scenario columns belong to one table only, so the row is built here rather than through
// a shared template. configurationId comes from the entity, not from the configuration's returned
// row id.
qint64 HomeRemoteDatasource::fillOtherMasterConfigurationIdleScenarioTable(const QString& courseLanguage,
                                                                           const IdleScenarioBaseEntity& idle)
{
    auto row = configurationRow<OtherMasterConfigurationIdleScenarioTableCompanion>(courseLanguage);
    row.serverId = textForm(idle.id);
    row.tickerSound = textForm(idle.tickerSound);
    row.repeatInterval = textForm(idle.repeatInterval);
    row.repetitionCount = textForm(idle.repetitionCount);
    row.configurationId = textForm(idle.configurationId);
    return otherMasterConfigurationIdleScenarioTable().insert(row);
}

// spellOutCount and reinforcementCount are stored in their text form like the other settings
// columns.
qint64 HomeRemoteDatasource::fillOtherMasterConfigurationConfigurationLessonTable(
    const QString& courseLanguage, const ConfigurationLessonBaseEntity& lesson)
{
    auto row = configurationRow<OtherMasterConfigurationConfigurationLessonTableCompanion>(courseLanguage);
    row.serverId = textForm(lesson.id);
    row.spellOutCount = textForm(lesson.spellOutCount);
    row.reinforcementCount = textForm(lesson.reinforcementCount);
    row.configurationId = textForm(lesson.configurationId);
    return otherMasterConfigurationConfigurationLessonTable().insert(row);
}

// Unlike fillOtherMasterConfigurationTable, this fill and the ones below do not catch. A database
// error reaches the caller without being reported here.
qint64 HomeRemoteDatasource::fillOtherMasterConfigurationFeedbackMessageTable(
    const QString& courseLanguage, const FeedbackMessageBaseEntity& feedback)
{
    auto row = configurationRow<OtherMasterConfigurationFeedbackMessageTableCompanion>(courseLanguage);
    row.serverId = textForm(feedback.id);
    row.positionGuidance = textForm(feedback.positionGuidance);
    row.humanHelp = textForm(feedback.humanHelp);
    row.longKeyPressTimer = textForm(feedback.longKeyPressTimer);
    row.configurationId = textForm(feedback.configurationId);
    return otherMasterConfigurationFeedbackMessageTable().insert(row);
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationConfigurationGameTable(
    const QString& courseLanguage, const ConfigurationGameBaseEntity& game)
{
    using Companion = OtherMasterConfigurationConfigurationGameTableCompanion;
    // The game record carries only its id and its configuration's id, so linkRow fills the row.
    // Its grading rows are written by the two fills below.
    return otherMasterConfigurationConfigurationGameTable().insert(
        linkRow(courseLanguage, game, &Companion::configurationId, game.configurationId));
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationConfigurationGameTimeTable(
    const QString& courseLanguage, const ConfigurationGamePointBaseEntity& time)
{
    // Time and points share one entity type, ConfigurationGamePointBaseEntity. Only the table and
    // the Companion type tell them apart.
    return otherMasterConfigurationConfigurationGameConfigurationGameTimeTable().insert(
        gameGradingRow<OtherMasterConfigurationConfigurationGameConfigurationGameTimeTableCompanion>(courseLanguage,
                                                                                                     time));
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationConfigurationGamePointTable(
    const QString& courseLanguage, const ConfigurationGamePointBaseEntity& points)
{
    return otherMasterConfigurationConfigurationGameConfigurationGamePointTable().insert(
        gameGradingRow<OtherMasterConfigurationConfigurationGameConfigurationGamePointTableCompanion>(courseLanguage,
                                                                                                      points));
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationEvaluationTable(const QString& courseLanguage,
                                                                         const EvaluationBaseEntity& evaluation)
{
    using Companion = OtherMasterConfigurationEvaluationTableCompanion;
    // An evaluation links to its configuration through configurationId, just as a game does.
    return otherMasterConfigurationEvaluationTable().insert(
        linkRow(courseLanguage, evaluation, &Companion::configurationId, evaluation.configurationId));
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationEvaluationAccuracyTable(const QString& courseLanguage,
                                                                                 const AccuracyBaseEntity& accuracy)
{
    // Accuracy and speed are written from the same AccuracyBaseEntity shape, each into its own
    // evaluation table.
    return otherMasterConfigurationEvaluationAccuracyTable().insert(
        slabRow<OtherMasterConfigurationEvaluationAccuracyTableCompanion>(courseLanguage, accuracy));
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationEvaluationSpeedTable(const QString& courseLanguage,
                                                                              const AccuracyBaseEntity& speed)
{
    return otherMasterConfigurationEvaluationSpeedTable().insert(
        slabRow<OtherMasterConfigurationEvaluationSpeedTableCompanion>(courseLanguage, speed));
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationEvaluationCertificateGradeTable(
    const QString& courseLanguage, const CertificateGradeBaseEntity& certificateGrade)
{
    using Companion = OtherMasterConfigurationEvaluationCertificateGradeTableCompanion;
    // A certificate grade hangs under an evaluation rather than under the configuration, so its
    // parent column is evaluationId.
    return otherMasterConfigurationEvaluationCertificateGradeTable().insert(
        linkRow(courseLanguage, certificateGrade, &Companion::evaluationId, certificateGrade.evaluationId));
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable(
    const QString& courseLanguage, const AccuracyGradeBaseEntity& accuracyGrade)
{
    // The accuracy and speed letter grades both point back to their certificate grade through
    // certificateGradeId.
    return otherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable().insert(
        letterGradeRow<OtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTableCompanion>(courseLanguage,
                                                                                                      accuracyGrade));
}

qint64 HomeRemoteDatasource::fillOtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable(
    const QString& courseLanguage, const AccuracyGradeBaseEntity& speedGrade)
{
    return otherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable().insert(
        letterGradeRow<OtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTableCompanion>(
            courseLanguage, speedGrade));
}

}  // namespace tavrinex
