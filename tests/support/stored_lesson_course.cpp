/*
 * Stores a small course for lesson tests, both as database rows and as content files under the
 * application support folder. Rows go into the database object of the current thread through
 * insertRow. Recordings are written under the "hi" course content folder. Ids come from serverId()
 * and subLessonId(), so rows made by different methods for the same lesson number point at each
 * other.
 */
#include "support/stored_lesson_course.h"

#include "core/database/tables/lesson_table.h"
#include "core/database/tables/othermaster_characters_table.h"
#include "core/database/tables/othermaster_games_difficulty_type_table.h"
#include "core/database/tables/othermaster_games_table.h"
#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/user_progress_table.h"
#include "core/util/content/content_file.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/app_directories.h"
#include "support/table_rows.h"

#include <QDir>
#include <QFile>

namespace tavrinex::testing {
namespace {

// The folder is the "hi" course content folder plus the sub-folders; mkpath creates any missing
// level before the write.
void writeContentFile(const QStringList& subFolders, const QString& fileName, const QByteArray& bytes)
{
    const QString folder =
        toFileSystemPath(*courseContentFolder(AppDirectories::applicationSupport(), QStringLiteral("hi"), subFolders));
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(fileName));
    // In this void function a failed open ends it early, and nothing is written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

SqlExecutor& database() { return HomeRemoteDatasource::instance().database(); }

}  // namespace

void StoredLessonCourse::signIn(const QString& name, bool lessonLocking, qint64 userId)
{
    // The user object mirrors what createUserSession reads, with the lesson-locking flag and the
    // id given by the test.
    nlohmann::ordered_json user{{"id", userId},
                                {"name", name.toStdString()},
                                {"email", "a@example.org"},
                                {"topics", nlohmann::ordered_json::array()},
                                {"lesson_locking_flag", lessonLocking}};
    // Wrapped as data with a token and the user, as a sign-in answer holds them.
    LocalSfStorage().createUserSession({{"data", {{"token", "access-1"}, {"user", user}}}});
}

void StoredLessonCourse::chooseCourse() { LocalSfStorage().changeCourseLanguage(code); }

void StoredLessonCourse::storeLessons(int count, const QList<int>& noRecording)
{
    // Lessons are numbered 1 to count; with count 0 only the press-enter character is stored.
    for (int number = 1; number <= count; ++number) {
        // For example, count 3 with noRecording {2} gives lesson 2 a "null" name audio and no
        // file, while lessons 1 and 3 get name_1.wav and name_3.wav.
        const bool recorded = !noRecording.contains(number);
        const QString nameAudio = recorded ? QStringLiteral("name_%1.wav").arg(number) : QStringLiteral("null");
        insertRow<LessonTable>(database(), {{"server_id", QString::number(serverId(number))},
                                            {"number", qint64(number)},
                                            {"name", QStringLiteral("Lesson %1").arg(number)},
                                            {"name_audio", nameAudio},
                                            {"course_language_id", code}});
        if (recorded)
            writeContentFile({"lessons", "audios", "names"}, nameAudio, nameRecording(number));
    }
    // Also stores the press-enter prompt character and its recording, which every call writes
    // again.
    insertRow<OtherMasterCharactersTable>(database(), {{"english_character", QStringLiteral("press_enter_to_move_forward")},
                                                       {"translated_audio", QStringLiteral("press_enter.wav")},
                                                       {"course_language_id", code}});
    writeContentFile({"characters", "audios", "translated"}, QStringLiteral("press_enter.wav"), pressEnterRecording());
}

void StoredLessonCourse::storeProgressOn(qint64 lessonId)
{
    // Unlike completeSubLesson, the lesson id is taken as given and not passed through serverId();
    // the sub-lesson is always "1".
    insertRow<UserProgressTable>(database(), {{"lesson_id", QString::number(lessonId)},
                                              {"sublesson_id", QStringLiteral("1")},
                                              {"language", code.toLower()},
                                              {"status", QStringLiteral("in_progress")}});
}

void StoredLessonCourse::storeRecording(const QStringList& subFolders, const QString& fileName, const QByteArray& bytes)
{
    writeContentFile(subFolders, fileName, bytes);
}

// The bytes hold the number, so a test can tell which lesson's recording was played.
QByteArray StoredLessonCourse::nameRecording(int number) { return "recorded name " + QByteArray::number(number); }

void StoredLessonCourse::storeSubLessons(int number, int count)
{
    // Positions run from 1 to count under the lesson with that number.
    for (int position = 1; position <= count; ++position) {
        insertRow<SubLessonTable>(database(), {{"server_id", subLessonId(number, position)},
                                               {"lesson_id", QString::number(serverId(number))},
                                               {"number", qint64(position)},
                                               {"course_language_id", code}});
    }
}

void StoredLessonCourse::makeTests(const QList<int>& numbers)
{
    for (int number : numbers) {
        // Only lessons already stored are changed; numbers with no row do nothing.
        database().execute(QStringLiteral("UPDATE lesson_table SET lesson_type_name = 'Test' WHERE server_id = '%1';")
                               .arg(serverId(number)));
    }
}

void StoredLessonCourse::completeSubLesson(int number, int position)
{
    // Progress rows use the course code in lower case, while content rows keep it as given.
    insertRow<UserProgressTable>(database(), {{"lesson_id", QString::number(serverId(number))},
                                              {"sublesson_id", subLessonId(number, position)},
                                              {"language", code.toLower()},
                                              {"status", QStringLiteral("completed")}});
}

void StoredLessonCourse::storeGame(int number, const QString& difficultyName)
{
    // For example, game 2 gets the id "g2" and its difficulty row gets "g2d".
    const QString gameId = QStringLiteral("g%1").arg(number);
    insertRow<OtherMasterGamesTable>(database(), {{"server_id", gameId},
                                                  {"game_id", gameId},
                                                  {"number", QString::number(number)},
                                                  {"name", QStringLiteral("Game %1").arg(number)},
                                                  {"course_language_id", code}});
    // The difficulty row refers back to its game through gameId.
    insertRow<OtherMasterGamesDifficultyTypeTable>(database(), {{"server_id", gameId + QStringLiteral("d")},
                                                                {"name", difficultyName},
                                                                {"game_id", gameId},
                                                                {"course_language_id", code}});
}

}  // namespace tavrinex::testing
