/*
 * Loads one course language's configuration from the local database into the shared Constants
 * statics: lesson types, message and sound lists, idle, evaluation, feedback and reinforcement
 * settings, dubious-key instructions, the expected-input map and the character rows. Each loader
 * selects only the rows whose course language id matches the argument. Loaders that fill lists
 * clear their statics before the read that can still throw, then store what the collect helpers
 * build. Numeric settings come from the first row only, and text that does not parse leaves the
 * old value, with a log line. Only fetchListOfLessonTypeObject catches exceptions; the other
 * loaders pass database errors to the caller.
 */
#include "home/data/datasource/remote_datasource.h"

#include "core/database/field_codec.h"
#include "core/util/configuration/configuration_settings.h"
#include "core/util/session/constant.h"
#include "core/util/configuration/dubious_key_instructions.h"
#include "core/util/configuration/message_catalogue.h"
#include "core/util/configuration/number_text.h"
#include "core/util/configuration/sound_intents.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/diagnostic_log.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tavrinex {
namespace {

// Logs the column name, the raw stored text and the value the setting keeps, so a skipped setting
// can be traced.
void logKeptSetting(const char* column, const QString& text, const QString& kept)
{
    logDeveloper(QStringLiteral("Setting \"%1\" is not a number: \"%2\"; keeping %3").arg(QLatin1String(column), text, kept));
}

// A setting that the content sync stored as "null" (or any text that is not a number, or a number
// the setting cannot hold) is left at its current value, so the remaining settings still load.
void loadIntegerSetting(int& setting, std::optional<qint64> value, const QString& text, const char* column)
{
    // Needs both a parsed value and one that fits an int: for example 3000000000 parses as qint64
    // but fails std::in_range<int>, so the setting keeps its value.
    if (value && std::in_range<int>(*value)) {
        setting = int(*value);
        return;
    }
    logKeptSetting(column, text, QString::number(setting));
}

// decimalNumber returns no value for text it cannot parse, and then the current double is kept and
// logged.
void loadRealSetting(double& setting, const QString& text, const char* column)
{
    if (const std::optional<double> value = decimalNumber(text)) {
        setting = *value;
        return;
    }
    logKeptSetting(column, text, QString::number(setting));
}

// The text and audio statics of each message kind, in MessageKind order.
struct MessageStatics {
    // Points at the Constants statics themselves, so storeMessageCatalogue writes through these
    // pointers and never copies into a local list.
    QStringList* texts;
    QStringList* audios;
};

// Has exactly messageKindCount entries; if MessageKind is reordered, this table must follow, or
// catalogue lists would land in the wrong statics.
std::array<MessageStatics, messageKindCount> messageStatics()
{
    return {{{&Constants::listOfAppreciationMsg, &Constants::listOfAppreciationAudio},
             {&Constants::listOfWarningMsg, &Constants::listOfWarningAudio},
             {&Constants::listOfObjectiveMsg, &Constants::listOfObjectiveAudio},
             {&Constants::listOfEncouragementMsgOfLowScore, &Constants::listOfEncouragementAudioOfLowScore},
             {&Constants::listOfEncouragementMsgOfAverageScore, &Constants::listOfEncouragementAudioOfAverageScore},
             {&Constants::listOfEncouragementMsgOfGoodScore, &Constants::listOfEncouragementAudioOfGoodScore},
             {&Constants::listOfFirstTestMessage, &Constants::listOfFirstTestAudioMessage},
             {&Constants::listOfMasterTestMessage, &Constants::listOfMasterTestAudioMessage}}};
}

// Each loader empties its lists before its last read, so a read that fails leaves none of the
// previous course's entries.
void storeMessageCatalogue(const MessageCatalogue& catalogue)
{
    // Copies each kind's texts and audios into its pair of statics; called with an empty catalogue
    // it clears them all.
    const auto statics = messageStatics();
    for (std::size_t kind = 0; kind < messageKindCount; ++kind) {
        *statics[kind].texts = catalogue.lists[kind].texts;
        *statics[kind].audios = catalogue.lists[kind].audios;
    }
}

// Covers only the three after-attempt lists; the sub-lesson start and sign-up sounds are set apart
// in fetchSideAudioFromDatabase and are never cleared.
void storeAfterAttemptSounds(const SideAudio& audio)
{
    Constants::listOfSoundPlayedAfterPoorAttemptLesson = audio.afterPoorAttempt;
    Constants::listOfSoundPlayedAfterAverageAttemptLesson = audio.afterAverageAttempt;
    Constants::listOfSoundPlayedAfterGoodAttemptLesson = audio.afterGoodAttempt;
}

// Stores the delete and backslash instruction texts and audios; an empty value clears all four
// statics.
void storeDubiousKeyInstructions(const DubiousKeyInstructions& instructions)
{
    Constants::dubiousKeyDeleteInstructionText = instructions.deleteTexts;
    Constants::dubiousKeyDeleteInstructionAudio = instructions.deleteAudios;
    Constants::dubiousKeyBackslashInstructionText = instructions.backslashTexts;
    Constants::dubiousKeyBackslashInstructionAudio = instructions.backslashAudios;
}

}  // namespace

// Returns false on any std::exception, and listOfLessonType then keeps its previous list, since it
// is only assigned after every row is mapped.
bool HomeRemoteDatasource::fetchListOfLessonTypeObject(const QString& courseLanguage)
{
    try {
        // The table has a row per sub-lesson: each distinct row is read once, in the order first
        // stored, rather than the course's every row at once.
        const std::vector<ResultRow> firstRows = database().query(
            QStringLiteral("SELECT *, MIN(rowid) AS first_row FROM lesson_type_table WHERE course_language_id = ? "
                           "GROUP BY server_id, name, created_at, updated_at, course_language_id ORDER BY first_row"),
            {courseLanguage});
        // SQLite fills the bare columns of SELECT * from the row holding MIN(rowid), so rows equal
        // in the five grouped columns collapse to the earliest one: rows at rowid 4 and 9 give
        // only rowid 4's values.
        std::vector<LessonTypeTableData> distinct;
        distinct.reserve(firstRows.size());
        for (const ResultRow& row : firstRows)
            distinct.push_back(TableDescription<LessonTypeTable>::map(row));
        Constants::listOfLessonType = std::move(distinct);
        return true;
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Error accur in fetchListOfLessonTypeObject ") + QString::fromUtf8(error.what()));
        return false;
    }
}

// Reads categories and groups before clearing, so if one of those reads throws, the previous
// course's message lists stay as they were.
void HomeRemoteDatasource::fetchAudioFromDatabase(const QString& courseLanguage)
{
    const auto categories = otherMasterMessageCategoriesTable().select(
        OtherMasterMessageCategoriesTable::courseLanguageId == courseLanguage);
    const auto groups = otherMasterMessageCategoriesMessageGroupsTable().select(
        OtherMasterMessageCategoriesMessageGroupsTable::courseLanguageId == courseLanguage);
    // Clears every message list before the details read; if that read throws, the lists stay empty
    // instead of holding the old course's entries.
    storeMessageCatalogue({});
    const auto details = otherMasterMessageCategoriesMessageGroupsMessageDetailsTable().select(
        OtherMasterMessageCategoriesMessageGroupsMessageDetailsTable::courseLanguageId == courseLanguage);
    storeMessageCatalogue(collectMessageCatalogue(categories, groups, details));
    logDeveloper(QStringLiteral("Audio Loaded"));
}

void HomeRemoteDatasource::fetchSideAudioFromDatabase(const QString& courseLanguage)
{
    // Clears the after-attempt lists first, so a failing select leaves them empty.
    storeAfterAttemptSounds({});
    const SideAudio audio = collectSideAudio(otherMasterSoundConfigurationTable().select(
        OtherMasterSoundConfigurationTable::courseLanguageId == courseLanguage));
    // The start and sign-up sounds are only replaced when the rows hold one; otherwise they keep
    // the previous value.
    if (audio.subLessonStartSoundFile)
        Constants::subLessonStartSoundFile = *audio.subLessonStartSoundFile;
    if (audio.userSignUpSoundFile)
        Constants::userSignUpSoundFile = *audio.userSignUpSoundFile;
    storeAfterAttemptSounds(audio);
}

// Reads the whole sound table for the course on each call and returns the file that
// soundFileForIntent picks for the app start intent.
QString HomeRemoteDatasource::fetchAppStartingTune(const QString& courseLanguage)
{
    return soundFileForIntent(otherMasterSoundConfigurationTable().select(
                                  OtherMasterSoundConfigurationTable::courseLanguageId == courseLanguage),
                              sound_intent::appStart);
}

void HomeRemoteDatasource::fetchIdleScenarioData(const QString& courseLanguage)
{
    // Only the first row is used; with no rows both settings keep their values and are still
    // logged.
    const auto rows = otherMasterConfigurationIdleScenarioTable().select(
        OtherMasterConfigurationIdleScenarioTable::courseLanguageId == courseLanguage);
    if (!rows.empty()) {
        const auto& idle = rows.front();
        loadIntegerSetting(Constants::idleMaxCount, idleMaxCount(idle), idle.repetitionCount, "repetition_count");
        loadIntegerSetting(Constants::idleIntervalSeconds, idleIntervalSeconds(idle), idle.repeatInterval,
                           "repeat_interval");
    }
    logDeveloper(QStringLiteral("Idle Scenario data ... interval is :- %1").arg(Constants::idleIntervalSeconds));
    logDeveloper(QStringLiteral("Idle Scenario data ... count is :- %1").arg(Constants::idleMaxCount));
}

void HomeRemoteDatasource::fetchEvaluationData(const QString& courseLanguage)
{
    const auto rows = otherMasterConfigurationEvaluationAccuracyTable().select(
        OtherMasterConfigurationEvaluationAccuracyTable::courseLanguageId == courseLanguage);
    // With no row the four thresholds keep their values and are not logged.
    if (rows.empty()) {
        logDeveloper(QStringLiteral("Evaluation list fetched from local db is empty"));
        return;
    }
    const auto& row = rows.front();
    // Each threshold is parsed on its own, so one bad column leaves only that threshold unchanged.
    loadRealSetting(Constants::badScoreThreshold, row.lowerLevelSlab, "lower_level_slab");
    loadRealSetting(Constants::averageScoreThreshold, row.middleLevelSlab, "middle_level_slab");
    loadRealSetting(Constants::goodScoreThreshold, row.highLevelSlab, "high_level_slab");
    loadRealSetting(Constants::passingPercentage, row.testPassingPercentage, "test_passing_percentage");
    logDeveloper(QStringLiteral("Bad Score is :- ") + plainText(Constants::badScoreThreshold));
    logDeveloper(QStringLiteral("Average Score is :- ") + plainText(Constants::averageScoreThreshold));
    logDeveloper(QStringLiteral("Good Score is :- ") + plainText(Constants::goodScoreThreshold));
    logDeveloper(QStringLiteral("Passing percentage is :- ") + plainText(Constants::passingPercentage));
}

void HomeRemoteDatasource::fetchDubiousKeyDataFromLocalDb(const QString& courseLanguage)
{
    // Clears the instruction statics first so a select that throws leaves none of the previous
    // course's entries.
    storeDubiousKeyInstructions({});
    const DubiousKeyInstructions instructions =
        collectDubiousKeyInstructions(otherMasterDubiousKeyRowDubiousInstructionTypeTable().select(
            OtherMasterDubiousKeyRowDubiousInstructionTypeTable::courseLanguageId == courseLanguage));
    storeDubiousKeyInstructions(instructions);
    logDubiousKeyInstructions(instructions);
}

void HomeRemoteDatasource::fetchFeedbackMessageAndReinforcementData(const QString& courseLanguage)
{
    // The feedback and lesson tables are read independently; a missing row in one still lets the
    // other's settings load.
    const auto feedbackRows = otherMasterConfigurationFeedbackMessageTable().select(
        OtherMasterConfigurationFeedbackMessageTable::courseLanguageId == courseLanguage);
    if (!feedbackRows.empty()) {
        const auto& feedback = feedbackRows.front();
        loadIntegerSetting(Constants::humanHelpAttemptLimit, humanHelpAttemptLimit(feedback), feedback.humanHelp,
                           "human_help");
        loadIntegerSetting(Constants::positionGuidanceAttempt, positionGuidanceAttempt(feedback),
                           feedback.positionGuidance, "position_guidance");
    }
    const auto lessonRows = otherMasterConfigurationConfigurationLessonTable().select(
        OtherMasterConfigurationConfigurationLessonTable::courseLanguageId == courseLanguage);
    if (!lessonRows.empty())
        loadIntegerSetting(Constants::configuredReinforcementCount, configuredReinforcementCount(lessonRows.front()),
                           lessonRows.front().reinforcementCount, "reinforcement_count");
    logDeveloper(QStringLiteral("Feedback Table data ... human help is :- %1").arg(Constants::humanHelpAttemptLimit));
    logDeveloper(QStringLiteral("Feedback Table data ... position guidance is :- %1").arg(Constants::positionGuidanceAttempt));
    logDeveloper(QStringLiteral("ReinForcement Table data ... reinforcement count is :- %1")
                     .arg(Constants::configuredReinforcementCount));
}

void HomeRemoteDatasource::fetchExpectedInputTypeWithItsId(const QString& courseLanguage)
{
    // Starts from a copy of the current map, so ids from earlier courses stay and the static is
    // only replaced after every row is read.
    OrderedTextMap map = Constants::expectedInputTypeWithIdMap;
    // The table has a row per sub-task but only a few ids: the walk seeks each next id in the
    // index and takes its first row, in the order stored, instead of sorting every row.
    const std::vector<ResultRow> firstRows = database().query(
        QStringLiteral("WITH RECURSIVE ids(server_id) AS ("
                       " SELECT MIN(server_id) FROM expected_input_type_table WHERE course_language_id = ?"
                       " UNION ALL"
                       " SELECT (SELECT MIN(server_id) FROM expected_input_type_table"
                       "  WHERE course_language_id = ? AND server_id > ids.server_id)"
                       " FROM ids WHERE ids.server_id IS NOT NULL) "
                       "SELECT stored.*, stored.rowid AS first_row FROM ids JOIN expected_input_type_table AS stored"
                       " ON stored.rowid = (SELECT MIN(rowid) FROM expected_input_type_table"
                       "  WHERE course_language_id = ? AND server_id = ids.server_id) "
                       "ORDER BY first_row"),
        {courseLanguage, courseLanguage, courseLanguage});
    for (const ResultRow& row : firstRows) {
        const ExpectedInputTypeTableData type = TableDescription<ExpectedInputTypeTable>::map(row);
        // The first name of an id wins, also against an earlier course.
        if (type.serverId != u"null" && !type.serverId.isEmpty() && !map.contains(type.serverId))
            map.insert(type.serverId, type.name);
    }
    // Any exception from the query or mapping leaves the static untouched, since only the local
    // map was changed.
    Constants::expectedInputTypeWithIdMap = std::move(map);
    logDeveloper(QStringLiteral("Data of expected input type with its id :- ") + Constants::expectedInputTypeWithIdMap.toString());
}

void HomeRemoteDatasource::fetchCharactersObjectFromLocalDatabase(const QString& courseLanguage)
{
    // Replaces the whole character list; a select that throws leaves the old list in place.
    Constants::otherMasterCharactersTableData =
        otherMasterCharactersTable().select(OtherMasterCharactersTable::courseLanguageId == courseLanguage);
}

void HomeRemoteDatasource::fetchSoundConfigurationTableData()
{
    // Reads the course language from LocalSfStorage instead of taking it as an argument, and uses
    // an empty QString when none is stored.
    const QString courseLanguage = LocalSfStorage().getCurrentCourseLanguage().value_or(QString());
    Constants::otherMasterSoundConfigurationTableData = otherMasterSoundConfigurationTable().select(
        OtherMasterSoundConfigurationTable::courseLanguageId == courseLanguage);
}

}  // namespace tavrinex
