/*
 * Implements the repository's synchronous local queries by handing each call straight to the
 * datasource with the same arguments. Each result comes back unchanged, with no caching, checking
 * or thread hop. Most calls keep the datasource's method name, but a few map to differently named
 * datasource methods, noted where they occur. Searching for the repository name alone will
 * therefore not always find the datasource side.
 */
#include "home/data/repo/home_repository.h"

#include "home/data/datasource/remote_datasource.h"

namespace tavrinex {

// An empty optional from the datasource comes back to the caller as it is; the repository adds no
// fallback.
std::optional<UserTableData> HomeRepository::fetchUserDetails(qint64 userId)
{
    return datasource_.fetchUserDetails(userId);
}

QString HomeRepository::fetchAppStartingTune(const QString& courseLanguage)
{
    return datasource_.fetchAppStartingTune(courseLanguage);
}

void HomeRepository::fetchSideAudioFromDatabase(const QString& courseLanguage)
{
    datasource_.fetchSideAudioFromDatabase(courseLanguage);
}

// Takes no course language, unlike the other local fetches around it.
void HomeRepository::fetchSoundConfigurationTableData() { datasource_.fetchSoundConfigurationTableData(); }

void HomeRepository::fetchCharacterObjectFromLocalDb(const QString& courseLanguage)
{
    // Forwards to the datasource's fetchCharactersObjectFromLocalDatabase, whose name differs from
    // this method's.
    datasource_.fetchCharactersObjectFromLocalDatabase(courseLanguage);
}

void HomeRepository::fetchExpectedInputTypeWithItsId(const QString& courseLanguage)
{
    datasource_.fetchExpectedInputTypeWithItsId(courseLanguage);
}

void HomeRepository::fetchFeedbackMessageAndReinforcementData(const QString& courseLanguage)
{
    datasource_.fetchFeedbackMessageAndReinforcementData(courseLanguage);
}

void HomeRepository::fetchDubiousKeyDataFromLocalDb(const QString& courseLanguage)
{
    datasource_.fetchDubiousKeyDataFromLocalDb(courseLanguage);
}

void HomeRepository::fetchEvaluationData(const QString& courseLanguage)
{
    datasource_.fetchEvaluationData(courseLanguage);
}

void HomeRepository::fetchIdleScenarioData(const QString& courseLanguage)
{
    datasource_.fetchIdleScenarioData(courseLanguage);
}

void HomeRepository::fetchAudioFromDatabase(const QString& courseLanguage)
{
    datasource_.fetchAudioFromDatabase(courseLanguage);
}

// The flag is the datasource's own answer, passed back unchanged.
bool HomeRepository::fetchListOfLessonTypeObject(const QString& courseLanguage)
{
    return datasource_.fetchListOfLessonTypeObject(courseLanguage);
}

std::vector<OtherMasterKeyStrokesTableData> HomeRepository::fetchKeyStrokesData(const QString& courseLanguage)
{
    return datasource_.fetchKeyStrokesData(courseLanguage);
}

std::optional<OtherMasterConfigurationTableData> HomeRepository::fetchConfigData(const QString& courseLanguage)
{
    return datasource_.fetchConfigData(courseLanguage);
}

std::vector<LessonTableData> HomeRepository::fetchLessonDataFromLocalDb(const QString& courseLanguage,
                                                                        LessonListCategory category)
{
    // The category is passed through untouched, so any filtering by it happens in the datasource.
    return datasource_.fetchLessonDataFromLocalDb(courseLanguage, category);
}

std::vector<SubLessonTableData> HomeRepository::getSubLessonsDetailsById(const QString& courseLanguage,
                                                                         const QString& lessonId)
{
    return datasource_.getSubLessonsDetailsById(courseLanguage, lessonId);
}

std::vector<SubLessonTableData> HomeRepository::getSubLessonsDetailsOfHelpByLessonTypeId(
    const QString& courseLanguage, const QString& lessonTypeId)
{
    // Maps to getSubLessonsDetailsOfHelpById, which receives the lesson type id in its id
    // parameter.
    return datasource_.getSubLessonsDetailsOfHelpById(courseLanguage, lessonTypeId);
}

std::vector<TaskTableData> HomeRepository::getListOfTaskFromLocalDb(const QString& subLessonId)
{
    // Unlike the sub-lesson queries, the task and sub-task queries take no course language; the
    // parent id alone selects the rows.
    return datasource_.getListOfTaskFromLocalDb(subLessonId);
}

std::vector<SubTaskTableData> HomeRepository::getListOfSubTaskFromLocalDb(const QString& taskId)
{
    return datasource_.getListOfSubTaskFromLocalDb(taskId);
}

std::optional<SubLessonTableData> HomeRepository::fetchLessonProgressFromDB(const QString& lessonId)
{
    return datasource_.fetchLessonProgressFromDB(lessonId);
}

std::optional<UserProgressTableData> HomeRepository::fetchCurrentSublessonProgressFromLocalDB()
{
    return datasource_.fetchCurrentSublessonProgressFromLocalDB();
}

int HomeRepository::saveUserProgressOnLocalDb(const UserProgressTableCompanion& record)
{
    // Maps to fillUserProgressTable. The int it returns is handed back unchanged, and its meaning
    // is defined by the datasource.
    return datasource_.fillUserProgressTable(record);
}

int HomeRepository::saveServerProgressOnLocalDb(const UserProgressTableCompanion& record)
{
    // Maps to storeServerProgress, a different datasource method from the one
    // saveUserProgressOnLocalDb uses, so the two kinds of record take separate paths.
    return datasource_.storeServerProgress(record);
}

// Maps to claimProgressFor with the same user id.
void HomeRepository::claimLocalProgress(std::int64_t userId) { datasource_.claimProgressFor(userId); }

std::optional<LessonTableData> HomeRepository::getLastTestCompletedForLessonLocking(
    const std::vector<LessonTableData>& tests)
{
    return datasource_.getLastTestCompletedForLessonLocking(tests);
}

TestUnlock HomeRepository::checkLastTestCompleted(const std::vector<LessonTableData>& lessons,
                                                  const QString& testLessonId, const QString& subLessonId)
{
    // Maps to getLastTestCompletedByUser, not to getLastTestCompletedForLessonLocking above,
    // despite the similar names. The TestUnlock result comes back unchanged.
    return datasource_.getLastTestCompletedByUser(lessons, testLessonId, subLessonId);
}

std::vector<OtherMasterGamesTableData> HomeRepository::fetchGamesDetails(const QString& lessonNumber)
{
    // The game queries key on a lesson number, game id or level id given as text, and they return
    // the datasource's vectors as they are.
    return datasource_.fetchGamesDetails(lessonNumber);
}

std::vector<OtherMasterGamesDifficultyTypeTableData> HomeRepository::fetchGameDifficultyDetails(const QString& gameId)
{
    return datasource_.fetchGameDifficultyDetails(gameId);
}

std::vector<OtherMasterGamesLevelsTableData> HomeRepository::fetchGameLevelData(const QString& gameId)
{
    return datasource_.fetchGameLevelData(gameId);
}

std::vector<OtherMasterGamesLevelsStepsTableData> HomeRepository::fetchGameLevelStepsById(const QString& levelId)
{
    return datasource_.fetchGameLevelStepsById(levelId);
}

std::vector<OtherMasterGamesGameInstructionTableData> HomeRepository::fetchGameInstructionsById(const QString& gameId)
{
    return datasource_.fetchGameInstructionsById(gameId);
}

}  // namespace tavrinex
