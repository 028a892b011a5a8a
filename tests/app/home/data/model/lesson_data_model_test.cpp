/*
 * Checks how LessonModel::fromJson turns the lessons document into records. It covers every field
 * of the complete fixture, edited documents that must still decode, and absent or null types that
 * decode empty and are logged. It also covers faults that must fail with an exact message. Each
 * case starts from a fresh copy of completeLessonsDocument changed through `edited`, so cases do
 * not affect each other. Fault messages are built by `prefixes`: one prefix per record level from
 * the model down to the fault, then the key and the expected and found kinds.
 */
#include "home/data/model/lesson_data_model.h"

#include "document_fixtures.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/thrown_message.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrinex {
namespace {

using namespace Qt::StringLiterals;
using lesson_data_model::LessonModel;
using testing::completeLessonsDocument;
using testing::edited;
using testing::LogCapture;
using testing::thrownMessage;

const char* const subTaskPath = "/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0";

// Reads back at least one value for each decoding rule from the unedited fixture: plain numbers
// and texts, enum names, raw JSON kept as it is, and nullable fields.
TEST(LessonDataModelTest, DecodesEveryKindOfRecordAndValue)
{
    const LessonModel model = LessonModel::fromJson(completeLessonsDocument());

    ASSERT_EQ(model.lessons.size(), 1u);
    const LessonBaseEntity& lesson = model.lessons[0];
    EXPECT_EQ(lesson.id, 1);
    EXPECT_EQ(lesson.number, 4);
    EXPECT_EQ(lesson.name, u"Home row"_s);
    // An empty info_quitting text decodes to the EMPTY enum value rather than to an empty string.
    EXPECT_EQ(lesson.infoQuitting, InfoQuitting::EMPTY);
    // info_success is kept as raw JSON, so the fixture's object survives whole.
    EXPECT_EQ(lesson.infoSuccess, JsonValue::parse(R"({"text": "Well done"})"));
    EXPECT_EQ(lesson.infoQuittingAudio, std::nullopt);
    // A lesson's info_success_audio keeps whatever JSON it holds, so the integer 17 stays an
    // integer. The null info_quitting_audio above becomes nullopt.
    EXPECT_EQ(lesson.infoSuccessAudio, JsonValue(17));
    EXPECT_EQ(lesson.practiceOnly, false);
    EXPECT_EQ(lesson.lessonTypeName, u"Practice"_s);
    EXPECT_TRUE(lesson.isLocked);
    // created_at is absent from the fixture and decodes to nullopt, not to an error.
    EXPECT_EQ(lesson.createdAt, std::nullopt);

    ASSERT_EQ(lesson.subLessons.size(), 1u);
    const SublessonBaseEntity& subLesson = lesson.subLessons[0];
    EXPECT_EQ(subLesson.lessonTypeId, 3);
    EXPECT_EQ(subLesson.title, u"Keys"_s);
    EXPECT_EQ(subLesson.lessonType.id, 3);
    EXPECT_EQ(subLesson.lessonType.name, LessonTypeName::KEY_ACQUAINTANCE);
    // Unlike the lesson's, the sub-lesson's info_quitting is kept as raw JSON, so " " stays a
    // one-blank text here and maps to no enum.
    EXPECT_EQ(subLesson.infoQuitting, JsonValue(" "));
    EXPECT_EQ(subLesson.titleAudio, JsonValue::parse(R"(["t.mp3"])"));
    // The sub-lesson's null audio stays a JSON null value rather than becoming an empty optional.
    EXPECT_TRUE(subLesson.infoQuittingAudio.is_null());

    ASSERT_EQ(subLesson.tasks.size(), 1u);
    const TaskBaseEntity& task = subLesson.tasks[0];
    EXPECT_EQ(task.reinforcementApplicable, true);
    EXPECT_EQ(task.reinforcementCount, 2);
    // An empty preloaded_text stays an empty string.
    EXPECT_EQ(task.preloadedText, u""_s);
    ASSERT_EQ(task.reinforcementTypes.size(), 2u);
    EXPECT_EQ(task.reinforcementTypes[0].name, ReinforcementTypeName::INITIAL);
    EXPECT_EQ(task.reinforcementTypes[1].name, ReinforcementTypeName::LAST);
    ASSERT_EQ(task.reinforcementTypes[0].reinforcements.size(), 2u);
    EXPECT_EQ(task.reinforcementTypes[0].reinforcements[0].instruction, u"Once more"_s);
    // A null instruction becomes nullopt while the audio beside it is still read.
    EXPECT_EQ(task.reinforcementTypes[0].reinforcements[1].instruction, std::nullopt);
    EXPECT_EQ(task.reinforcementTypes[0].reinforcements[1].instructionAudio, u"again2.mp3"_s);

    ASSERT_EQ(task.subTasks.size(), 1u);
    const SubTaskBaseEntity& subTask = task.subTasks[0];
    EXPECT_EQ(subTask.id, 1111);
    // Negative positions are kept; the fixture's expected_cursor_pos is -1.
    EXPECT_EQ(subTask.expectedCursorPos, -1);
    EXPECT_EQ(subTask.keystrokesCount, 12);
    // A sub-task's character type uses the same LessonTypeName enum as lesson types.
    EXPECT_EQ(subTask.characterType.name, LessonTypeName::CHARACTER);
    EXPECT_EQ(subTask.expectedInputType.id, 7);
    EXPECT_EQ(subTask.expectedInputType.name, LessonTypeName::EXACT);
    // The fixture's supplement text maps to K, whereas the plain text "K" maps to nothing (see the
    // edge cases).
    EXPECT_EQ(subTask.typingFeedbackSupplement, TypingFeedbackSupplement::K);
    EXPECT_EQ(subTask.feedbackAudio, u"fb.mp3"_s);
}

// One set of edits that must still decode, with the checks to run on the result; `what` labels the
// case.
struct DecodeCase {
    const char* what;
    std::vector<testing::JsonEdit> edits;
    std::function<void(const LessonModel&)> check;
};

TEST(LessonDataModelTest, EdgeCasesDecode)
{
    // Each case must decode without throwing. Unknown names and wrongly typed optional texts
    // become nullopt instead of failures, and keys the decoder does not read may hold anything.
    const DecodeCase cases[] = {
        {"no lessons", {{"/lessons", JsonValue::array()}}, [](const LessonModel& m) { EXPECT_TRUE(m.lessons.empty()); }},
        {"empty tasks",
         {{"/lessons/0/sub_lessons/0/tasks", JsonValue::array()}},
         [](const LessonModel& m) { EXPECT_TRUE(m.lessons[0].subLessons[0].tasks.empty()); }},
        {"empty sub-tasks",
         {{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks", JsonValue::array()}},
         [](const LessonModel& m) { EXPECT_TRUE(m.lessons[0].subLessons[0].tasks[0].subTasks.empty()); }},
        {"no is_locked", {{"/lessons/0/is_locked", std::nullopt}}, [](const LessonModel& m) { EXPECT_FALSE(m.lessons[0].isLocked); }},
        {"null is_locked", {{"/lessons/0/is_locked", nullptr}}, [](const LessonModel& m) { EXPECT_FALSE(m.lessons[0].isLocked); }},
        {"info_quitting of one blank",
         {{"/lessons/0/info_quitting", " "}},
         [](const LessonModel& m) { EXPECT_EQ(m.lessons[0].infoQuitting, InfoQuitting::INFO_QUITTING); }},
        {"info_quitting of a word",
         {{"/lessons/0/info_quitting", "Quit"}},
         [](const LessonModel& m) { EXPECT_EQ(m.lessons[0].infoQuitting, std::nullopt); }},
        {"info_quitting not a text",
         {{"/lessons/0/info_quitting", 1}},
         [](const LessonModel& m) { EXPECT_EQ(m.lessons[0].infoQuitting, std::nullopt); }},
        {"reinforcement kind in lower case",
         {{"/lessons/0/sub_lessons/0/tasks/0/reinforcement_types/0/name", "initial"}},
         [](const LessonModel& m) { EXPECT_EQ(m.lessons[0].subLessons[0].tasks[0].reinforcementTypes[0].name, std::nullopt); }},
        {"unknown lesson type name",
         {{"/lessons/0/sub_lessons/0/lesson_type/name", "Character practice"}},
         [](const LessonModel& m) {
             // An unknown name does not stop the id from being read.
             EXPECT_EQ(m.lessons[0].subLessons[0].lessonType.id, 3);
             EXPECT_EQ(m.lessons[0].subLessons[0].lessonType.name, std::nullopt);
         }},
        {"lesson type named by a game kind",
         {{"/lessons/0/sub_lessons/0/lesson_type/name", "Character Falling"}},
         [](const LessonModel& m) {
             EXPECT_EQ(m.lessons[0].subLessons[0].lessonType.name, std::nullopt);
             // A name that is a game difficulty kind lands in walkThrough instead of name.
             EXPECT_EQ(m.lessons[0].subLessons[0].lessonType.walkThrough, DifficultyTypeName::CHARACTER_FALLING);
         }},
        {"lesson type named by a difficulty that is no game kind",
         {{"/lessons/0/sub_lessons/0/lesson_type/name", "Audio"}},
         [](const LessonModel& m) {
             EXPECT_EQ(m.lessons[0].subLessons[0].lessonType.name, std::nullopt);
             // A difficulty name that is not a game kind fills neither field.
             EXPECT_EQ(m.lessons[0].subLessons[0].lessonType.walkThrough, std::nullopt);
         }},
        {"a sub-task's type never names a walk-through",
         {{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/expected_input_type/name", "Word Input"}},
         [](const LessonModel& m) {
             // On a sub-task's expected-input type, "Word Input" fills neither name nor
             // walkThrough.
             const TypeBaseEntity& type = m.lessons[0].subLessons[0].tasks[0].subTasks[0].expectedInputType;
             EXPECT_EQ(type.name, std::nullopt);
             EXPECT_EQ(type.walkThrough, std::nullopt);
         }},
        {"unknown feedback supplement",
         {{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/typing_feedback_supplement", "K"}},
         [](const LessonModel& m) { EXPECT_EQ(m.lessons[0].subLessons[0].tasks[0].subTasks[0].typingFeedbackSupplement, std::nullopt); }},
        {"discarded keys of any kind and keys nobody reads",
         {{"/device_id", JsonValue::object()},
          {"/lessons/0/sub_lessons/0/tasks/0/dubious_key_id", "D"},
          {"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/dictation_type_id", JsonValue::array()},
          {"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/language_id", "hi"},
          {"/lessons/0/weightage", "heavy"}},
         [](const LessonModel& m) { EXPECT_EQ(m.lessons[0].subLessons[0].tasks[0].subTasks.size(), 1u); }},
        {"integers at the ends of their range",
         {{"/lessons/0/id", INT64_MAX}, {"/lessons/0/number", INT64_MIN}},
         [](const LessonModel& m) {
             // The extremes of a signed 64-bit integer come through unchanged.
             EXPECT_EQ(m.lessons[0].id, INT64_MAX);
             EXPECT_EQ(m.lessons[0].number, INT64_MIN);
         }},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case keeps one case's edits out of the next.
        c.check(LessonModel::fromJson(edited(completeLessonsDocument(), c.edits)));
    }
}

// Tries both an absent type (std::nullopt, which `edited` turns into removal) and an explicit
// null. Either one leaves the type's id and name empty and writes one developer log line per type,
// two lines here.
TEST(LessonDataModelTest, MissingOrNullTypeIsEmptyAndLogged)
{
    for (const std::optional<JsonValue>& value : {std::optional<JsonValue>(), std::optional<JsonValue>(nullptr)}) {
        // Created inside the loop, so each pass sees only its own log lines.
        LogCapture log;
        const LessonModel model = LessonModel::fromJson(edited(
            completeLessonsDocument(), {{"/lessons/0/sub_lessons/0/lesson_type", value},
                                        {"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/character_type", value}}));
        const SublessonBaseEntity& subLesson = model.lessons[0].subLessons[0];
        EXPECT_EQ(subLesson.lessonType.id, std::nullopt);
        EXPECT_EQ(subLesson.lessonType.name, std::nullopt);
        EXPECT_EQ(subLesson.tasks[0].subTasks[0].characterType.id, std::nullopt);
        // One line comes from the sub-lesson's lesson_type and one from the sub-task's
        // character_type.
        EXPECT_EQ(log.lines(LogChannel::Developer), QStringList({u"json is null in types"_s, u"json is null in types"_s}));
    }
}

// Concatenates one prefix per record name, outermost first. prefixes({"lesson_model", "lesson"})
// gives "Exception occur in lesson_model in parsing json Exception occur in lesson in parsing json
// ".
QString prefixes(std::initializer_list<const char*> records)
{
    QString text;
    for (const char* record : records)
        text += u"Exception occur in "_s + QLatin1StringView(record) + u" in parsing json "_s;
    return text;
}

// Edits that must make decoding throw, with the exact message expected.
struct FaultCase {
    std::vector<testing::JsonEdit> edits;
    QString message;
};

// Every fault throws and fails the whole document, and each enclosing record puts its prefix in
// front of the inner message.
TEST(LessonDataModelTest, AnyFaultFailsTheDocumentWithOnePrefixPerRecord)
{
    // Prefix chains for faults at each depth of the lesson tree.
    const QString toSubTask = prefixes({"lesson_model", "lesson", "sub_lesson", "task", "sub_task"});
    const QString toTask = prefixes({"lesson_model", "lesson", "sub_lesson", "task"});
    const QString toSubLesson = prefixes({"lesson_model", "lesson", "sub_lesson"});
    const QString toLesson = prefixes({"lesson_model", "lesson"});
    // Types are strict: a text "3", a 0 for a flag and a real 7.0 are all rejected. A missing
    // array reports "found nothing" and a null one "found null". 9223372036854775808 is one past
    // the largest signed 64-bit integer and is reported as out of range. Reinforcement faults sit
    // under task and reinforcement_type, not under sub_task.
    const FaultCase cases[] = {
        {{{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/number", "3"}},
         toSubTask + uR"("number": expected an integer or null, found a text)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/dictation_applicable", 0}},
         toSubTask + uR"("dictation_applicable": expected true, false or null, found an integer)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/expected_input", 5}},
         toSubTask + uR"("expected_input": expected a text or null, found an integer)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/expected_input_type", "Exact"}},
         toSubTask + prefixes({"type"}) + u"expected an object, found a text"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/expected_input_type/id", 7.0}},
         toSubTask + prefixes({"type"}) + uR"("id": expected an integer or null, found a real number)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0", nullptr}}, toSubTask + u"expected an object, found null"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/reinforcement_types/0/id", "1"}},
         toTask + prefixes({"reinforcement_type"}) + uR"("id": expected an integer or null, found a text)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/reinforcement_types/0/reinforcements/0/instruction", true}},
         toTask + prefixes({"reinforcement_type", "reinforcement"}) +
             uR"("instruction": expected a text or null, found a flag)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/reinforcement_types/0/reinforcements", std::nullopt}},
         toTask + prefixes({"reinforcement_type"}) + uR"("reinforcements": expected an array, found nothing)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/reinforcement_types", nullptr}},
         toTask + uR"("reinforcement_types": expected an array, found null)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks/0/sub_tasks", JsonValue::object()}},
         toTask + uR"("sub_tasks": expected an array, found an object)"_s},
        {{{"/lessons/0/sub_lessons/0/language_id", "2"}},
         toSubLesson + uR"("language_id": expected an integer or null, found a text)"_s},
        {{{"/lessons/0/sub_lessons/0/tasks", std::nullopt}}, toSubLesson + uR"("tasks": expected an array, found nothing)"_s},
        {{{"/lessons/0/sub_lessons", std::nullopt}}, toLesson + uR"("sub_lessons": expected an array, found nothing)"_s},
        {{{"/lessons/0/published", "yes"}}, toLesson + uR"("published": expected true, false or null, found a text)"_s},
        {{{"/lessons/0/id", 9223372036854775808u}}, toLesson + uR"("id": expected an integer or null, found an integer out of range)"_s},
        {{{"/lessons", nullptr}}, prefixes({"lesson_model"}) + uR"("lessons": expected an array, found null)"_s},
        // Depth first: the sub-lessons are decoded before the lesson's later keys.
        {{{"/lessons/0/published", "yes"}, {"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/number", "3"}},
         toSubTask + uR"("number": expected an integer or null, found a text)"_s},
        {{{"/lessons/0/sub_lessons/0/title", 1}, {"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/number", "3"}},
         toSubLesson + uR"("title": expected a text or null, found an integer)"_s},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The caught message is compared whole with the expected one. A decode that returns
        // normally yields no message and so fails the comparison.
        EXPECT_EQ(thrownMessage([&] { LessonModel::fromJson(edited(completeLessonsDocument(), c.edits)); }), c.message);
    }
}

// A root of any other JSON kind fails at the model level, before any lesson is read.
TEST(LessonDataModelTest, RootThatIsNoObjectFails)
{
    for (const char* text : {"[]", "null", "\"lessons\"", "3"}) {
        SCOPED_TRACE(text);
        const auto message = thrownMessage([&] { LessonModel::fromJson(parseJsonDocument(text)); });
        // `message &&` makes a decode that does not throw count as a failure instead of
        // dereferencing an empty optional.
        EXPECT_TRUE(message && message->startsWith(prefixes({"lesson_model"}) + u"expected an object, found "_s)) << text;
    }
}

}  // namespace
}  // namespace tavrinex
