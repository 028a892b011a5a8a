/*
 * Reads stored course content back from the local database, always limited to one course language.
 * Lesson lists are chosen by category, and the test category goes from lesson types through
 * sub-lessons to the lessons. Sub-lessons, tasks and sub-tasks are looked up by parent id. The
 * game lookups take the course from LocalSfStorage and throw when no course is stored. The task
 * and sub-task lookups return an empty list in that case instead.
 */
#include "home/data/datasource/remote_datasource.h"

#include "core/util/configuration/game_lookup.h"
#include "core/util/text/distinct_texts.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

// The rows of the stored course that match. The game queries run only once a course is chosen;
// without one they read nothing.
template <typename Table>
std::vector<typename Table::Data> selectOfStoredCourse(const TableDescription<Table>& table,
                                                       const Condition<Table>& where,
                                                       const Ordering<Table>& order = {})
{
    // The course is read from storage on every call, so a change of course takes effect on the
    // next query without any cached value.
    const std::optional<QString> courseLanguage = LocalSfStorage().getCurrentCourseLanguage();
    if (!courseLanguage)
        throw AppError(QStringLiteral("No course language is stored"));
    // The caller's condition is ANDed with the course language column, so rows of other downloaded
    // courses never match.
    return table.select(where && Table::courseLanguageId == *courseLanguage, order);
}

}  // namespace

std::vector<LessonTableData> HomeRemoteDatasource::fetchLessonDataFromLocalDb(const QString& courseLanguage,
                                                                              LessonListCategory category)
{
    using L = LessonTable;
    // Every category's select reuses this course filter and orders by lesson number. Lessons
    // stored without a number were written as 0, so they come first.
    const auto ofCourse = L::courseLanguageId == courseLanguage;
    const auto byNumber = L::number.ascending();
    switch (category) {
    case LessonListCategory::practice:
        return lessonTable().select(ofCourse && L::practiceOnly == true, byNumber);
    case LessonListCategory::games: {
        // The lesson numbers come from the games rows of the given course, not of the stored
        // current course.
        const std::vector<qint64> numbers =
            gameLessonNumbers(otherMasterGamesTable().select(OtherMasterGamesTable::courseLanguageId == courseLanguage));
        // With no game lessons the result is empty at once, and no query with an empty IN list is
        // run.
        if (numbers.empty())
            return {};
        return lessonTable().select(ofCourse && L::number.isIn(numbers), byNumber);
    }
    case LessonListCategory::test: {
        // DistinctTexts keeps each type id once, so lesson types sharing a server id are looked up
        // only once.
        DistinctTexts testTypeIds;
        // The name pattern matches any lesson type whose name contains TEST anywhere.
        for (const auto& type : lessonTypeTable().select(LessonTypeTable::courseLanguageId == courseLanguage &&
                                                         LessonTypeTable::name.like(QStringLiteral("%TEST%"))))
            testTypeIds.add(type.serverId);
        DistinctTexts lessonIds;
        // A lesson with several test sub-lessons still adds its id only once.
        for (const QString& typeId : testTypeIds.texts())
            for (const auto& subLesson : getSubLessonsDetailsOfHelpById(courseLanguage, typeId))
                lessonIds.add(subLesson.lessonId);
        if (lessonIds.texts().empty())
            return {};
        return lessonTable().select(ofCourse && L::serverId.isIn(lessonIds.texts()), byNumber);
    }
    // The all category, and any value the switch does not name, falls through to the plain course
    // query below.
    case LessonListCategory::all:
        break;
    }
    return lessonTable().select(ofCourse, byNumber);
}

std::vector<SubLessonTableData> HomeRemoteDatasource::getSubLessonsDetailsById(const QString& courseLanguage,
                                                                               const QString& lessonId)
{
    return subLessonTable().select(SubLessonTable::lessonId == lessonId &&
                                   SubLessonTable::courseLanguageId == courseLanguage);
}

std::vector<SubLessonTableData> HomeRemoteDatasource::getSubLessonsDetailsOfHelpById(const QString& courseLanguage,
                                                                                     const QString& lessonTypeId)
{
    return subLessonTable().select(SubLessonTable::lessonTypeId == lessonTypeId &&
                                   SubLessonTable::courseLanguageId == courseLanguage);
}

std::vector<TaskTableData> HomeRemoteDatasource::getListOfTaskFromLocalDb(const QString& subLessonId)
{
    // With no stored course this returns an empty list rather than throwing as the game queries
    // do.
    const std::optional<QString> courseLanguage = LocalSfStorage().getCurrentCourseLanguage();
    if (!courseLanguage)
        return {};
    return taskTable().select(TaskTable::subLessonId == subLessonId && TaskTable::courseLanguageId == *courseLanguage);
}

std::vector<SubTaskTableData> HomeRemoteDatasource::getListOfSubTaskFromLocalDb(const QString& taskId)
{
    const std::optional<QString> courseLanguage = LocalSfStorage().getCurrentCourseLanguage();
    if (!courseLanguage)
        return {};
    return subTaskTable().select(SubTaskTable::taskId == taskId && SubTaskTable::courseLanguageId == *courseLanguage);
}

std::vector<OtherMasterGamesTableData> HomeRemoteDatasource::fetchGamesDetails(const QString& number)
{
    return selectOfStoredCourse(otherMasterGamesTable(), OtherMasterGamesTable::number == number);
}

std::vector<OtherMasterGamesDifficultyTypeTableData> HomeRemoteDatasource::fetchGameDifficultyDetails(const QString& gameId)
{
    return selectOfStoredCourse(otherMasterGamesDifficultyTypeTable(), OtherMasterGamesDifficultyTypeTable::gameId == gameId);
}

std::vector<OtherMasterGamesLevelsTableData> HomeRemoteDatasource::fetchGameLevelData(const QString& gameId)
{
    return selectOfStoredCourse(otherMasterGamesLevelsTable(), OtherMasterGamesLevelsTable::gameId == gameId);
}

std::vector<OtherMasterGamesLevelsStepsTableData> HomeRemoteDatasource::fetchGameLevelStepsById(const QString& levelId)
{
    using T = OtherMasterGamesLevelsStepsTable;
    // Steps come back in ascending number order, so callers can walk them in sequence.
    return selectOfStoredCourse(otherMasterGamesLevelsStepsTable(), T::levelId == levelId, T::number.ascending());
}

std::vector<OtherMasterGamesGameInstructionTableData> HomeRemoteDatasource::fetchGameInstructionsById(const QString& gameId)
{
    using T = OtherMasterGamesGameInstructionTable;
    return selectOfStoredCourse(otherMasterGamesGameInstructionTable(), T::gameId == gameId, T::number.ascending());
}

std::vector<OtherMasterKeyStrokesTableData> HomeRemoteDatasource::fetchKeyStrokesData(const QString& courseLanguage)
{
    return otherMasterKeyStrokesTable().select(OtherMasterKeyStrokesTable::courseLanguageId == courseLanguage);
}

std::optional<UserTableData> HomeRemoteDatasource::fetchUserDetails(qint64 userId)
{
    // Only the first matching user is returned; an unknown id gives nullopt.
    const std::vector<UserTableData> users = userTable().select(UserTable::id == userId);
    if (users.empty())
        return std::nullopt;
    return users.front();
}

std::optional<OtherMasterConfigurationTableData> HomeRemoteDatasource::fetchConfigData(const QString& courseLanguage)
{
    const auto rows = otherMasterConfigurationTable().select(OtherMasterConfigurationTable::courseLanguageId == courseLanguage);
    if (rows.empty()) {
        logDeveloper(QStringLiteral("Evaluation list fetched from local db is empty"));
        return std::nullopt;
    }
    // When a course has more than one configuration row, the last one the select returns is used.
    return rows.back();
}

}  // namespace tavrinex
