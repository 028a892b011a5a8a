#include "home/data/datasource/remote_datasource.h"

#include "core/database/field_codec.h"
#include "core/util/constant.h"
#include "core/util/number_text.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/diagnostic_log.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tavrinex {
namespace {

// A setting that the content sync stored as "null" (or any text that is not a number) is left
// at its current value, so the remaining settings still load.
template <typename Number, typename Parse>
void loadSetting(Number& setting, const QString& text, const char* column, Parse parse)
{
    if (const auto value = parse(text)) {
        setting = Number(*value);
        return;
    }
    logDeveloper(QStringLiteral("Setting \"%1\" is not a number: \"%2\"; keeping %3")
                     .arg(QLatin1String(column), text, QString::number(setting)));
}

void loadIntegerSetting(int& setting, const QString& text, const char* column, int offset = 0)
{
    loadSetting(setting, text, column, [offset](const QString& value) -> std::optional<qint64> {
        const std::optional<qint64> parsed = decimalInteger(value);
        if (!parsed || *parsed + offset < std::numeric_limits<int>::min() || *parsed + offset > std::numeric_limits<int>::max())
            return std::nullopt;
        return *parsed + offset;
    });
}

void loadRealSetting(double& setting, const QString& text, const char* column)
{
    loadSetting(setting, text, column, decimalNumber);
}

QString listText(const QStringList& list) { return u'[' + list.join(QStringLiteral(", ")) + u']'; }

// The message categories and groups whose details fill the message lists.
enum class MessageKind { Appreciation, Warning, Objective, LowScore, AverageScore, GoodScore, FirstTest, MasterTest };
constexpr std::size_t messageKindCount = 8;

struct MessageLists {
    QStringList* texts;
    QStringList* audios;
};

std::array<MessageLists, messageKindCount> messageLists()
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

std::optional<MessageKind> encouragementKind(const QString& groupName)
{
    static const std::pair<const char*, MessageKind> kinds[] = {
        {"Failure and low score", MessageKind::LowScore}, {"Average score", MessageKind::AverageScore},
        {"Good score", MessageKind::GoodScore},           {"First Test", MessageKind::FirstTest},
        {"Master Test", MessageKind::MasterTest}};
    for (const auto& [name, kind] : kinds)
        if (groupName == QLatin1String(name))
            return kind;
    return std::nullopt;
}

}  // namespace

bool HomeRemoteDatasource::fetchListOfLessonTypeObject(const QString& courseLanguage)
{
    try {
        std::vector<LessonTypeTableData> distinct;
        for (const auto& type : lessonTypeTable().select(LessonTypeTable::courseLanguageId == courseLanguage))
            if (std::find(distinct.begin(), distinct.end(), type) == distinct.end())
                distinct.push_back(type);
        Constants::listOfLessonType = std::move(distinct);
        return true;
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Error accur in fetchListOfLessonTypeObject ") + QString::fromUtf8(error.what()));
        return false;
    }
}

void HomeRemoteDatasource::fetchAudioFromDatabase(const QString& courseLanguage)
{
    std::optional<QString> appreciationId, warningId, objectiveId, encouragementId;
    for (const auto& category : otherMasterMessageCategoriesTable().select(
             OtherMasterMessageCategoriesTable::courseLanguageId == courseLanguage)) {
        const QString name = category.name.trimmed();
        if (name == u"Appreciation")
            appreciationId = category.serverId;
        else if (name == u"Warning")
            warningId = category.serverId;
        else if (name == u"Objective")
            objectiveId = category.serverId;
        else if (name == u"Encouragement")
            encouragementId = category.serverId;
    }

    std::array<std::vector<QString>, messageKindCount> groupIds;
    const auto addGroup = [&](MessageKind kind, const QString& groupId) { groupIds[std::size_t(kind)].push_back(groupId); };
    for (const auto& group : otherMasterMessageCategoriesMessageGroupsTable().select(
             OtherMasterMessageCategoriesMessageGroupsTable::courseLanguageId == courseLanguage)) {
        const QString& categoryId = group.messageCategoryId;
        if (appreciationId == categoryId)
            addGroup(MessageKind::Appreciation, group.serverId);
        else if (warningId == categoryId)
            addGroup(MessageKind::Warning, group.serverId);
        else if (objectiveId == categoryId)
            addGroup(MessageKind::Objective, group.serverId);
        else if (encouragementId == categoryId)
            if (const auto kind = encouragementKind(group.name.trimmed()))
                addGroup(*kind, group.serverId);
    }

    const auto lists = messageLists();
    for (const MessageLists& list : lists) {
        *list.texts = QStringList();
        *list.audios = QStringList();
    }
    for (const auto& detail : otherMasterMessageCategoriesMessageGroupsMessageDetailsTable().select(
             OtherMasterMessageCategoriesMessageGroupsMessageDetailsTable::courseLanguageId == courseLanguage)) {
        for (std::size_t kind = 0; kind < messageKindCount; ++kind) {
            if (std::find(groupIds[kind].begin(), groupIds[kind].end(), detail.messageGroupId) == groupIds[kind].end())
                continue;
            *lists[kind].texts << detail.instruction;
            *lists[kind].audios << detail.instructionAudio;
            break;
        }
    }
    logDeveloper(QStringLiteral("Audio Loaded"));
}

void HomeRemoteDatasource::fetchSideAudioFromDatabase(const QString& courseLanguage)
{
    Constants::listOfSoundPlayedAfterPoorAttemptLesson = QStringList();
    Constants::listOfSoundPlayedAfterAverageAttemptLesson = QStringList();
    Constants::listOfSoundPlayedAfterGoodAttemptLesson = QStringList();
    const auto sounds = otherMasterSoundConfigurationTable().select(
        OtherMasterSoundConfigurationTable::courseLanguageId == courseLanguage);
    for (const auto& sound : sounds) {
        const QString intent = sound.intent.trimmed();
        if (intent == u"SubLessonStart")
            Constants::subLessonStartSoundFile = sound.sound_file;
        else if (intent == u"UserSignsUp")
            Constants::userSignUpSoundFile = sound.sound_file;
    }
    for (const auto& sound : sounds) {
        const QString intent = sound.intent.trimmed();
        if (intent == u"PoorAttemptLesson")
            Constants::listOfSoundPlayedAfterPoorAttemptLesson << sound.sound_file.trimmed();
        else if (intent == u"AverageAttemptLesson")
            Constants::listOfSoundPlayedAfterAverageAttemptLesson << sound.sound_file.trimmed();
        else if (intent == u"ExcellentAttemptLesson")
            Constants::listOfSoundPlayedAfterGoodAttemptLesson << sound.sound_file.trimmed();
    }
}

QString HomeRemoteDatasource::fetchAppStartingTune(const QString& courseLanguage)
{
    for (const auto& sound : otherMasterSoundConfigurationTable().select(
             OtherMasterSoundConfigurationTable::courseLanguageId == courseLanguage))
        if (sound.intent.trimmed().toLower() == u"appstart")
            return sound.sound_file.trimmed();
    return QString();
}

void HomeRemoteDatasource::fetchIdleScenarioData(const QString& courseLanguage)
{
    const auto rows = otherMasterConfigurationIdleScenarioTable().select(
        OtherMasterConfigurationIdleScenarioTable::courseLanguageId == courseLanguage);
    if (!rows.empty()) {
        loadIntegerSetting(Constants::idleMaxCount, rows.front().repetitionCount, "repetition_count");
        // A reminder comes 30 seconds after the configured interval.
        loadIntegerSetting(Constants::idleIntervalSeconds, rows.front().repeatInterval, "repeat_interval", 30);
    }
    logDeveloper(QStringLiteral("Idle Scenario data ... interval is :- %1").arg(Constants::idleIntervalSeconds));
    logDeveloper(QStringLiteral("Idle Scenario data ... count is :- %1").arg(Constants::idleMaxCount));
}

void HomeRemoteDatasource::fetchEvaluationData(const QString& courseLanguage)
{
    const auto rows = otherMasterConfigurationEvaluationAccuracyTable().select(
        OtherMasterConfigurationEvaluationAccuracyTable::courseLanguageId == courseLanguage);
    if (rows.empty()) {
        logDeveloper(QStringLiteral("Evaluation list fetched from local db is empty"));
        return;
    }
    const auto& row = rows.front();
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
    Constants::dubiousKeyDeleteInstructionText = QStringList();
    Constants::dubiousKeyDeleteInstructionAudio = QStringList();
    Constants::dubiousKeyBackslashInstructionText = QStringList();
    Constants::dubiousKeyBackslashInstructionAudio = QStringList();
    for (const auto& row : otherMasterDubiousKeyRowDubiousInstructionTypeTable().select(
             OtherMasterDubiousKeyRowDubiousInstructionTypeTable::courseLanguageId == courseLanguage)) {
        if (!row.name.toLower().contains(u"key_acquaintance")) {
            logDeveloper(QStringLiteral("Ignore data bcz no need of dubious key other than key acquaintance type lesson"));
            continue;
        }
        if (row.instruction.contains(u"delete")) {
            Constants::dubiousKeyDeleteInstructionText << row.instruction;
            Constants::dubiousKeyDeleteInstructionAudio << row.instructionAudio;
        }
        if (row.instruction.contains(u"backslash")) {
            Constants::dubiousKeyBackslashInstructionText << row.instruction;
            Constants::dubiousKeyBackslashInstructionAudio << row.instructionAudio;
        }
    }
    logDeveloper(QStringLiteral("Dubious key delete ins data is :- ") + listText(Constants::dubiousKeyDeleteInstructionText));
    logDeveloper(QStringLiteral("Dubious key back slash ins data is :- ") +
                 listText(Constants::dubiousKeyBackslashInstructionText));
    logDeveloper(QStringLiteral("Dubious key delete ins audio data is :- ") +
                 listText(Constants::dubiousKeyDeleteInstructionAudio));
    logDeveloper(QStringLiteral("Dubious key back slash ins audio data is :- ") +
                 listText(Constants::dubiousKeyBackslashInstructionAudio));
}

void HomeRemoteDatasource::fetchFeedbackMessageAndReinforcementData(const QString& courseLanguage)
{
    const auto feedback = otherMasterConfigurationFeedbackMessageTable().select(
        OtherMasterConfigurationFeedbackMessageTable::courseLanguageId == courseLanguage);
    if (!feedback.empty()) {
        loadIntegerSetting(Constants::humanHelpAttemptLimit, feedback.front().humanHelp, "human_help");
        loadIntegerSetting(Constants::positionGuidanceAttempt, feedback.front().positionGuidance, "position_guidance");
    }
    const auto lessonSettings = otherMasterConfigurationConfigurationLessonTable().select(
        OtherMasterConfigurationConfigurationLessonTable::courseLanguageId == courseLanguage);
    if (!lessonSettings.empty())
        loadIntegerSetting(Constants::configuredReinforcementCount, lessonSettings.front().reinforcementCount,
                           "reinforcement_count");
    logDeveloper(QStringLiteral("Feedback Table data ... human help is :- %1").arg(Constants::humanHelpAttemptLimit));
    logDeveloper(QStringLiteral("Feedback Table data ... position guidance is :- %1").arg(Constants::positionGuidanceAttempt));
    logDeveloper(QStringLiteral("ReinForcement Table data ... reinforcement count is :- %1")
                     .arg(Constants::configuredReinforcementCount));
}

void HomeRemoteDatasource::fetchExpectedInputTypeWithItsId(const QString& courseLanguage)
{
    OrderedTextMap map = Constants::expectedInputTypeWithIdMap;
    for (const auto& type : expectedInputTypeTable().select(ExpectedInputTypeTable::courseLanguageId == courseLanguage)) {
        // The first name of an id wins, also against an earlier course.
        if (type.serverId != u"null" && !type.serverId.isEmpty() && !map.contains(type.serverId))
            map.insert(type.serverId, type.name);
    }
    Constants::expectedInputTypeWithIdMap = std::move(map);
    logDeveloper(QStringLiteral("Data of expected input type with its id :- ") + Constants::expectedInputTypeWithIdMap.toString());
}

void HomeRemoteDatasource::fetchCharactersObjectFromLocalDatabase(const QString& courseLanguage)
{
    Constants::otherMasterCharactersTableData =
        otherMasterCharactersTable().select(OtherMasterCharactersTable::courseLanguageId == courseLanguage);
}

void HomeRemoteDatasource::fetchSoundConfigurationTableData()
{
    const QString courseLanguage = LocalSfStorage().getCurrentCourseLanguage().value_or(QString());
    Constants::otherMasterSoundConfigurationTableData = otherMasterSoundConfigurationTable().select(
        OtherMasterSoundConfigurationTable::courseLanguageId == courseLanguage);
}

}  // namespace tavrinex
