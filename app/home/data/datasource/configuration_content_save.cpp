/*
 * Writes a downloaded configuration document into the local database for one course language, one
 * insert call per record, and reports progress as it goes. saveConfigurationContent passes the
 * document's six lists through ConfigurationWriter::writeAll, which sends each record to the write
 * overload for its type, and sends a fixed fraction after each list. writeSettings then inserts
 * the configuration record and its nested settings one by one, with a fraction after each. An
 * exception from any insert leaves at once, so no later fraction is sent.
 */
#include "home/data/datasource/configuration_content_save.h"

#include "home/data/datasource/content_job_runner.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/domain/entity/other_master_model_base_entity.h"
#include "platform/diagnostic_log.h"

#include <functional>

namespace tavrinex {
namespace {

// Holds the database and the course language given to every insert, so each overload only walks
// its record.
class ConfigurationWriter {
public:
    ConfigurationWriter(HomeRemoteDatasource& database, const QString& courseLanguage)
        : database_(database), courseLanguage_(courseLanguage)
    {
    }

    void write(const CharacterBaseEntity& character)
    {
        database_.fillOtherMasterCharactersTable(courseLanguage_, character);
        database_.fillOtherMasterCharacterCharacterTypeTable(courseLanguage_, character);
    }

    void write(const GameBaseEntity& game)
    {
        database_.fillOtherMasterGamesTable(courseLanguage_, game);
        database_.fillOtherMasterGamesDifficultyTypeTable(courseLanguage_, game);
        // All instructions, each followed by its type row, go in before any level, and each level
        // goes in before its steps. The game, and for steps the level, are passed along with each
        // child row.
        for (const GameInstructionBaseEntity& instruction : game.gameInstructions) {
            database_.fillOtherMasterGamesGameInstructionTable(courseLanguage_, game, instruction);
            database_.fillOtherMasterGamesGameInstructionGamesInstructionTypeTable(courseLanguage_, game, instruction);
        }
        for (const LevelBaseEntity& level : game.levels) {
            database_.fillOtherMasterGamesLevelsTable(courseLanguage_, game, level);
            for (const StepBaseEntity& step : level.steps)
                database_.fillOtherMasterGamesLevelsStepsTable(courseLanguage_, game, level, step);
        }
    }

    void write(const DubiousKeyBaseEntity& dubiousKey)
    {
        database_.fillOtherMasterDubiousKeyTable(courseLanguage_, dubiousKey);
        // Unlike the game's children, rows and their instruction types are passed without the
        // parent key record.
        for (const RowBaseEntity& row : dubiousKey.rows) {
            database_.fillOtherMasterDubiousKeyRowTable(courseLanguage_, row);
            for (const DubiousInstructionTypeBaseEntity& instructionType : row.dubiousInstructionTypes)
                database_.fillOtherMasterDubiousKeyRowDubiousInstructionTypeTable(courseLanguage_, instructionType);
        }
    }

    void write(const MessageCategoryBaseEntity& category)
    {
        database_.fillOtherMasterMessageCategoriesTable(courseLanguage_, category);
        for (const MessageGroupBaseEntity& group : category.messageGroups) {
            database_.fillOtherMasterMessageCategoriesMessageGroupsTable(courseLanguage_, group);
            for (const MessageDetailBaseEntity& detail : group.messageDetails)
                database_.fillOtherMasterMessageCategoriesMessageGroupsMessageDetailsTable(courseLanguage_, detail);
        }
    }

    void write(const KeystrokeBaseEntity& keystroke)
    {
        database_.fillOtherMasterKeyStrokesTable(courseLanguage_, keystroke);
    }

    void write(const SoundConfigurationBaseEntity& sound)
    {
        database_.fillOtherMasterSoundConfigurationTable(courseLanguage_, sound);
    }

    // Overload resolution on Record picks one of the write overloads above, so a list of a type
    // with no overload does not compile. An empty list writes nothing.
    template <typename Record>
    void writeAll(const std::vector<Record>& records)
    {
        for (const Record& record : records)
            write(record);
    }

    // The configuration record and its settings rows, each followed by its fraction.
    void writeSettings(const ConfigurationBaseEntity& configuration, const ProgressPort& progress)
    {
        // Short names only keep the table below readable; they refer to the same objects.
        HomeRemoteDatasource& d = database_;
        const QString& l = courseLanguage_;
        const ConfigurationGameBaseEntity& game = configuration.configurationGame;
        const EvaluationBaseEntity& evaluation = configuration.evaluation;
        const CertificateGradeBaseEntity& certificate = evaluation.certificateGrade;
        // Each entry pairs one insert with the fraction sent after it, so the array's order is the
        // insert order: 0.77 after the configuration row, rising by 0.02, up to 1.0 after the
        // certificate speed grade row. The lambdas capture by reference and all run before this
        // function returns.
        const std::pair<std::function<void()>, double> rows[] = {
            {[&] { d.fillOtherMasterConfigurationTable(l, configuration); }, 0.77},
            {[&] { d.fillOtherMasterConfigurationIdleScenarioTable(l, configuration.idleScenario); }, 0.79},
            {[&] { d.fillOtherMasterConfigurationConfigurationLessonTable(l, configuration.configurationLesson); },
             0.81},
            {[&] { d.fillOtherMasterConfigurationFeedbackMessageTable(l, configuration.feedbackMessage); }, 0.83},
            {[&] { d.fillOtherMasterConfigurationConfigurationGameTable(l, game); }, 0.85},
            {[&] { d.fillOtherMasterConfigurationConfigurationGameTimeTable(l, game.configurationGameTime); }, 0.87},
            {[&] { d.fillOtherMasterConfigurationConfigurationGamePointTable(l, game.configurationGamePoint); }, 0.89},
            {[&] { d.fillOtherMasterConfigurationEvaluationTable(l, evaluation); }, 0.91},
            {[&] { d.fillOtherMasterConfigurationEvaluationAccuracyTable(l, evaluation.accuracy); }, 0.93},
            {[&] { d.fillOtherMasterConfigurationEvaluationSpeedTable(l, evaluation.speed); }, 0.95},
            {[&] { d.fillOtherMasterConfigurationEvaluationCertificateGradeTable(l, certificate); }, 0.97},
            {[&] {
                 d.fillOtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable(l, certificate.accuracyGrade);
             },
             0.99},
            {[&] {
                 d.fillOtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable(
                     l, certificate.certificateGradeSpeed);
             },
             1.0},
        };
        // A throwing insert leaves the loop before its fraction goes out, so the listener's last
        // value marks the last row written.
        for (const auto& [insert, fraction] : rows) {
            insert();
            progress.send(fraction);
        }
    }

private:
    HomeRemoteDatasource& database_;
    const QString& courseLanguage_;
};

}  // namespace

void saveConfigurationContent(HomeRemoteDatasource& database, const ProgressPort& progress,
                              const QString& courseLanguage, const OtherMasterModelBaseEntity& document)
{
    logDeveloper(QStringLiteral("Saving other master data in local db"));
    ConfigurationWriter writer(database, courseLanguage);
    writer.writeAll(document.characters);
    // Each list's fraction goes out even when the list is empty, so progress climbs in eighths
    // from 0.125 to 0.75 before the settings.
    progress.send(0.125);
    writer.writeAll(document.keystrokes);
    progress.send(0.25);
    writer.writeAll(document.games);
    progress.send(0.375);
    writer.writeAll(document.dubiousKey);
    progress.send(0.5);
    writer.writeAll(document.messageCategories);
    progress.send(0.625);
    writer.writeAll(document.soundConfigurations);
    progress.send(0.75);
    // The settings take progress the rest of the way, from 0.77 to 1.0.
    writer.writeSettings(document.configuration, progress);
}

}  // namespace tavrinex
