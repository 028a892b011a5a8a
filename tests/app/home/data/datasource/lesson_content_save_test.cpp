/*
 * Tests how a decoded lesson document is written into the local lesson tables, how progress is
 * reported per lesson, and where reinforcement lists go. Each case runs twice: once with the
 * document decoded from text in memory, and once streamed from a `BodyFile`. `save` drives
 * `saveLessonDataInLocalDb` through the fixture's `run`, which collects progress fractions. Tests
 * then read the stored rows, the reinforcement lists in preferences and the captured log. Failure
 * cases drop a table first to show what a failed save keeps and what message reaches the caller.
 */
#include "content_job_fixture.h"
#include "core/util/http/json_document.h"
#include "home/data/datasource/lesson_content_save.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/model/lesson_model_file.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/thrown_message.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace tavrinex {
namespace {

using ::testing::ElementsAre;
using testing::ContentJobTest;
using testing::LogCapture;
using testing::thrownMessage;

// Three lessons: the first holds every value rule worth checking, the other two are bare.
constexpr const char* threeLessons = R"({"lessons": [
  {"id": 11, "number": 1, "info_quitting": "", "info_success": 5, "practice_only": true,
   "lesson_type_name": "practice", "sub_lessons": [
    {"id": 101, "lesson_id": 11, "lesson_type_id": 2, "number": 1, "info_quitting": " ", "title_audio": null,
     "lesson_type": {"id": 2, "name": "Character Practice"}, "tasks": [
      {"id": 1001, "sub_lesson_id": 101, "number": 1, "reinforcement_applicable": false,
       "reinforcement_types": [
        {"name": "Initial", "reinforcements": [
          {"instruction": "Well done", "instruction_audio": "well.wav"},
          {"instruction_audio": "only_audio.wav"},
          {"instruction": "", "instruction_audio": "null"}]},
        {"name": "Last", "reinforcements": [{"instruction": "Finished", "instruction_audio": "finished.wav"}]},
        {"name": "Middle", "reinforcements": [{"instruction": "Skipped", "instruction_audio": "skipped.wav"}]}],
       "sub_tasks": [
        {"id": 5001, "task_id": 1001, "typing_feedback_supplement": "not one of them",
         "character_type": {"id": 7, "name": "Character"}}]},
      {"id": 1002, "sub_lesson_id": 101, "number": 2,
       "reinforcement_types": [{"name": "Initial", "reinforcements": [
          {"instruction": "Well done", "instruction_audio": "again.wav"}]}],
       "sub_tasks": []}]},
    {"id": 102, "lesson_id": 11, "number": 2, "title": "Second",
     "lesson_type": {"id": 2, "name": "Character Practice"}, "tasks": []}]},
  {"id": 12, "number": 2, "name": "Two", "sub_lessons": []},
  {"id": 13, "number": 3, "name": "Three", "sub_lessons": []}]})";

// Each case runs with the lessons decoded in memory and with them kept in a file, read one at a
// time while they are saved.
class LessonContentSaveTest : public ContentJobTest, public ::testing::WithParamInterface<bool> {
protected:
    // With the parameter false, the whole text is parsed and decoded with `fromJson`. With it
    // true, the text is written once into a new `BodyFile`, which is closed before
    // `decodeLessonModelFile` reads it, so both paths are checked to store the same rows.
    static LessonModelBaseEntity documentOf(const std::string& json)
    {
        if (!GetParam())
            return lesson_data_model::LessonModel::fromJson(parseJsonDocument(json));
        const std::shared_ptr<BodyFile> file = BodyFile::create();
        file->append(json.data(), json.size());
        file->close();
        return lesson_data_model::decodeLessonModelFile(file);
    }

    // The course language defaults to `EN_HI`. It becomes each row's `courseLanguageId` and the
    // suffix of the reinforcement list keys.
    Outcome<bool> save(const LessonModelBaseEntity& document, const QString& courseLanguage = "EN_HI")
    {
        // The worker reports through `listener` and finishes through `completion`. The fixture
        // gathers the reported fractions into `progress` and the final result into the returned
        // `Outcome`.
        return run([&](RemoteIsolateDatasource worker, auto listener, auto completion) {
            worker.saveLessonDataInLocalDb(courseLanguage, document, listener, completion);
        });
    }
};

TEST_P(LessonContentSaveTest, StoresEveryRecordByTheValueRules)
{
    LogCapture log;
    ASSERT_TRUE(save(documentOf(threeLessons)).value());

    // One report per lesson, each being lessons done over lessons in the document: 1/3, 2/3, then
    // 1 for three lessons.
    EXPECT_THAT(progress, ElementsAre(1.0 / 3.0, 2.0 / 3.0, 1.0));

    const auto lessons = database().lessonTable().select();
    ASSERT_EQ(lessons.size(), 3u);
    const LessonTableData& first = lessons[0];
    EXPECT_EQ(first.serverId, "11");
    // An absent lesson name is stored as "", but an absent `createdAt` is stored as the text
    // "null". An empty `info_quitting` becomes `InfoQuitting.EMPTY`, and the number 5 is stored as
    // "5".
    EXPECT_EQ(first.name, "");
    EXPECT_EQ(first.createdAt, "null");
    EXPECT_EQ(first.infoQuitting, "InfoQuitting.EMPTY");
    EXPECT_EQ(first.infoSuccess, "5");
    EXPECT_EQ(first.nameAudio, "null");
    EXPECT_TRUE(first.practiceOnly);
    EXPECT_EQ(first.lesson_type_name, "practice");
    EXPECT_EQ(first.courseLanguageId, "EN_HI");
    EXPECT_EQ(lessons[1].name, "Two");
    EXPECT_EQ(lessons[1].lesson_type_name, "");
    // An absent `practice_only` is stored as false, and an absent `lesson_type_name` as "".
    EXPECT_FALSE(lessons[1].practiceOnly);

    const auto subLessons = database().subLessonTable().select();
    ASSERT_EQ(subLessons.size(), 2u);
    EXPECT_EQ(subLessons[0].title, "null");
    // A single space in the sub-lesson's `info_quitting` is stored as it is, unlike the lesson's
    // empty value. A JSON null title audio becomes "null".
    EXPECT_EQ(subLessons[0].infoQuitting, " ");
    EXPECT_EQ(subLessons[0].titleAudio, "null");
    EXPECT_EQ(subLessons[0].updatedAt, "null");
    EXPECT_EQ(subLessons[1].title, "Second");
    // The second sub-lesson has a `lesson_type` object but no `lesson_type_id` field, so the
    // stored id is "null".
    EXPECT_EQ(subLessons[1].lessonTypeId, "null");

    // One lesson-type row per sub-lesson, repeated as it comes.
    const auto lessonTypes = database().lessonTypeTable().select();
    ASSERT_EQ(lessonTypes.size(), 2u);
    // The two sub-lessons share type 2, yet two identical rows are written: type rows are not
    // deduplicated.
    EXPECT_EQ(lessonTypes[0], lessonTypes[1]);
    EXPECT_EQ(lessonTypes[0].serverId, "2");
    // The type name "Character Practice" is mapped to `LessonTypeName.CHARACTER_PRACTICE`. Its
    // absent dates are stored as "", not "null".
    EXPECT_EQ(lessonTypes[0].name, "LessonTypeName.CHARACTER_PRACTICE");
    EXPECT_EQ(lessonTypes[0].createdAt, "");
    EXPECT_EQ(lessonTypes[0].updatedAt, "");

    const auto tasks = database().taskTable().select();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].reinforcementCount, 0);
    EXPECT_EQ(tasks[0].preloadedTextAudio, "null");

    const auto subTasks = database().subTaskTable().select();
    ASSERT_EQ(subTasks.size(), 1u);
    // An absent sub-task number is stored as 0 while absent texts become "null". The unrecognised
    // `typing_feedback_supplement` value also becomes "null", and the expected input audio is "".
    EXPECT_EQ(subTasks[0].number, 0);
    EXPECT_EQ(subTasks[0].keystrokesCount, "null");
    EXPECT_EQ(subTasks[0].typingFeedbackSupplement, "null");
    EXPECT_EQ(subTasks[0].expectedInputAudio, "");
    const auto characterTypes = database().characterTypeTable().select();
    ASSERT_EQ(characterTypes.size(), 1u);
    EXPECT_EQ(characterTypes[0].name, "LessonTypeName.CHARACTER");
    const auto expectedInputTypes = database().expectedInputTypeTable().select();
    ASSERT_EQ(expectedInputTypes.size(), 1u);
    // An expected-input-type row is still written for the sub-task, even though the JSON gives
    // none, holding "null" in both fields.
    EXPECT_EQ(expectedInputTypes[0].serverId, "null");
    EXPECT_EQ(expectedInputTypes[0].name, "null");
    // Reinforcements are not written to any table for this language; they go to preferences, as
    // the next test shows.
    EXPECT_EQ(rowsOf("reinforcement_table", "EN_HI") + rowsOf("reinforcement_type_table", "EN_HI"), 0);

    EXPECT_TRUE(log.allLines().contains("Lesson number 1 with sublesson number 2 has no Task"));
    EXPECT_TRUE(log.allLines().contains("Lesson number 1 with sublesson number 1 with Task no 2 have no subtask"));
    // Lessons 12 and 13 have empty sub-lesson lists, so "no sublesson found" is logged once for
    // each.
    EXPECT_EQ(log.allLines().count("no sublesson found"), 2);
}

// The stored name of a sub-lesson's type is the route its welcome screen opens.
TEST_P(LessonContentSaveTest, ASubLessonTypedByAGameKindStoresItsWalkThroughsRouteName)
{
    // "Word Puzzle" is stored as `DifficultyTypeName.WORD_PUZZLE`, while "Text" matches no known
    // name and is stored as "null".
    ASSERT_TRUE(save(documentOf(R"({"lessons": [{"id": 11, "number": 1, "sub_lessons": [
      {"id": 101, "lesson_id": 11, "lesson_type": {"id": 40, "name": "Word Puzzle"}, "tasks": []},
      {"id": 102, "lesson_id": 11, "lesson_type": {"id": 41, "name": "Text"}, "tasks": []}]}]})"))
                    .value());

    const auto lessonTypes = database().lessonTypeTable().select();
    ASSERT_EQ(lessonTypes.size(), 2u);
    EXPECT_EQ(lessonTypes[0].name, "DifficultyTypeName.WORD_PUZZLE");
    EXPECT_EQ(lessonTypes[1].name, "null");
}

TEST_P(LessonContentSaveTest, GathersEachReinforcementTextAndAudioOnce)
{
    LocalSfStorage storage;
    // Lists saved beforehand, to show that a successful save replaces all four.
    storage.saveReinforcementData("EN_HI", {{"old"}, {"old"}, {"old"}, {"old"}});
    ASSERT_TRUE(save(documentOf(threeLessons)).value());

    const ReinforcementLists lists = storage.loadReinforcementData("EN_HI");
    // "Well done" appears in two tasks but is kept once. The empty instruction and the audio
    // "null" are skipped, and `only_audio.wav` is kept though it has no text. Reinforcements under
    // the type named "Middle" appear in none of the lists.
    EXPECT_EQ(lists.initialText, QStringList({"Well done"}));
    EXPECT_EQ(lists.initialAudio, QStringList({"well.wav", "only_audio.wav", "again.wav"}));
    EXPECT_EQ(lists.finalText, QStringList({"Finished"}));
    EXPECT_EQ(lists.finalAudio, QStringList({"finished.wav"}));
}

TEST_P(LessonContentSaveTest, ADocumentWithoutLessonsStoresNothing)
{
    // No lessons is still a success: no progress is reported, no rows are written, and the
    // reinforcement key for `en_hi` is never created.
    EXPECT_TRUE(save(documentOf(R"({"lessons": []})")).value());
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(database().lessonTable().select().empty());
    EXPECT_FALSE(stores.preferences.contains("initial_texten_hi"));
}

TEST_P(LessonContentSaveTest, AFailureKeepsTheEarlierLessonsAndReachesTheCaller)
{
    // The second lesson is the first to need the sub-lesson table.
    const LessonModelBaseEntity document = documentOf(R"({"lessons": [
      {"id": 1, "sub_lessons": []},
      {"id": 2, "sub_lessons": [{"id": 20, "tasks": []}]}]})");
    // Earlier reinforcement lists, which must still be there after the failed save.
    LocalSfStorage().saveReinforcementData("EN_HI", {{"old"}, {}, {}, {}});
    // Dropping the table makes the second lesson's sub-lesson insert fail after the first lesson
    // is already stored.
    database().database().execute("DROP TABLE sub_lesson_table");
    LogCapture log;

    const Outcome<bool> result = save(document);

    // The caller gets the fixed text "Db Error", while the log below carries the SQLite reason.
    EXPECT_EQ(thrownMessage([&] { result.value(); }), "Save lesson data in local db failed :- Db Error");
    // Only the first of two lessons completed, so the single report is 0.5.
    EXPECT_THAT(progress, ElementsAre(0.5));
    const auto lessons = database().lessonTable().select();
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0].serverId, "1");
    EXPECT_TRUE(log.allLines().contains("Save lesson data in local db failed :- no such table: sub_lesson_table"));
    // The old initial text survives, so reinforcement lists are not written when the save fails.
    EXPECT_EQ(LocalSfStorage().loadReinforcementData("EN_HI").initialText, QStringList({"old"}));
}

TEST_P(LessonContentSaveTest, AFailedLessonRowFailsTheSave)
{
    // Without the lesson table, the very first insert fails.
    database().database().execute("DROP TABLE lesson_table");
    LogCapture log;

    const Outcome<bool> result = save(documentOf(threeLessons));

    EXPECT_EQ(thrownMessage([&] { result.value(); }), "Save lesson data in local db failed :- Db Error");
    EXPECT_TRUE(progress.empty());
    // The standard output channel holds exactly the SQLite exception line.
    EXPECT_EQ(log.lines(LogChannel::StandardOutput), QStringList({"SQLite Exception: no such table: lesson_table"}));
}

TEST_P(LessonContentSaveTest, AStopAskedEndsTheSaveBeforeItsNextLesson)
{
    // The stop is asked before the save starts. `saveLessonContent` is called directly with a
    // `ProgressPort` holding that stop, and it throws `WorkStopped` before storing any lesson.
    auto stop = std::make_shared<StopRequest>();
    stop->ask();

    EXPECT_THROW(saveLessonContent(database(), ProgressPort(scheduler, {}, stop), "EN_HI", documentOf(threeLessons)),
                 WorkStopped);
    EXPECT_TRUE(database().lessonTable().select().empty());
}

// `Bool()` runs every case with false (decoded in memory) and true (read from a file).
INSTANTIATE_TEST_SUITE_P(InMemoryOrInAFile, LessonContentSaveTest, ::testing::Bool());

}  // namespace
}  // namespace tavrinex
