// Cost of reading a course's lessons document: parsing its text and decoding the records, from
// memory, and from a file as the content sync reads it (the check before the wipe, then the save's
// reading of each lesson again).
// Peak resident memory of the whole process is reported as the counter peak_rss_mb.
#include "core/util/http/json_document.h"
#include "home/data/model/lesson_model_file.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

namespace {

using tavrinex::JsonValue;
using tavrinex::lesson_data_model::LessonModel;
using tavrinex::BodyFile;
using tavrinex::LessonBaseEntity;

// 50 lessons x 5 sub-lessons x 10 tasks x 20 sub-tasks = 50,000 sub-tasks.
constexpr int lessonCount = 50;
// Child ids are the parent's id times the per-parent count plus the child's index, so every
// level's ids run densely from zero; sub-lesson 7, for example, holds tasks 70 to 79.
constexpr int subLessonsPerLesson = 5;
constexpr int tasksPerSubLesson = 10;
constexpr int subTasksPerTask = 20;

// The document is written record by record, so that building it never holds more than its text.
std::string subTask(int id)
{
    // The parent is derived back from the id: sub-task 45 gets task_id 45 / 20 = 2 and number 45 %
    // 20 + 1 = 6, which is within task 2's range of 40 to 59. Only instruction_audio changes from
    // one sub-task to the next.
    const JsonValue record = {
        {"id", id}, {"task_id", id / subTasksPerTask}, {"character_type_id", 4}, {"expected_input_type_id", 7},
        {"number", id % subTasksPerTask + 1}, {"starting_cursor_pos", 0}, {"expected_cursor_pos", 1},
        {"dictation_applicable", false}, {"dictation_type_id", nullptr}, {"keystrokes_count", 12},
        {"language_id", 2}, {"instruction", "Type the letter क"},
        {"character_type", {{"id", 4}, {"name", "Character"}}},
        {"expected_input_type", {{"id", 7}, {"name", "Exact"}}}, {"expected_input", "क"},
        {"typing_feedback_supplement", "'K' 'क' 'कबूतर का'"}, {"info_success", "Well done"},
        {"instruction_audio", "sub_task_" + std::to_string(id) + ".mp3"}, {"feedback_audio", "feedback.mp3"},
        {"info_success_audio", "success.mp3"}};
    // The record comes back as finished text, and its parent splices it into its own list
    // unchanged.
    return record.dump();
}

// The record's text with `key` last, holding `count` children made by `child` from their ids.
template <typename Child>
std::string withChildren(JsonValue record, const char* key, int firstId, int count, Child child)
{
    // The cut at the next line only works if `key` is the last member written and the output has
    // no spaces, so that the dump ends exactly in the empty list and the closing brace.
    record[key] = JsonValue::array();
    std::string text = record.dump();
    // For example, {"id":1,"tasks":[]} becomes {"id":1,"tasks": and keeps the key, so only the
    // list's contents are written by hand.
    text.resize(text.size() - 3);  // the empty list and the closing brace
    text += '[';
    // A comma goes before every child but the first, so there is none after the last; a count of
    // zero gives back [] and the brace.
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += child(firstId + i);
    }
    text += "]}";
    return text;
}

// Task 3 has sub_lesson_id 0 and sub-tasks 60 to 79, and each of those computes task_id 3.
std::string task(int id)
{
    // The single reinforcement shares the task's id.
    const JsonValue reinforcement = {{"id", id}, {"instruction", "Once more"}, {"instruction_audio", "again.mp3"}};
    const JsonValue record = {
        {"id", id}, {"sub_lesson_id", id / tasksPerSubLesson}, {"number", id % tasksPerSubLesson + 1},
        {"reinforcement_applicable", true}, {"reinforcement_count", 2}, {"dubious_key_id", nullptr},
        {"language_id", 2}, {"instruction", "Type the letters"}, {"preloaded_text", ""},
        {"instruction_audio", "task.mp3"}, {"preloaded_text_audio", nullptr},
        {"reinforcement_types", {{{"id", 1}, {"name", "Initial"}, {"reinforcements", {reinforcement}}}}}};
    return withChildren(record, "sub_tasks", id * subTasksPerTask, subTasksPerTask, subTask);
}

// Lesson_id is id / 5, and the tasks are id * 10 up to id * 10 + 9.
std::string subLesson(int id)
{
    const JsonValue record = {
        {"id", id}, {"lesson_id", id / subLessonsPerLesson}, {"lesson_type_id", 3},
        {"number", id % subLessonsPerLesson + 1}, {"language_id", 2}, {"title", "Character practice"},
        {"lesson_type", {{"id", 3}, {"name", "Character Practice"}}}, {"instruction", "Listen and type"},
        {"info_success", "Done"}, {"info_quitting", ""}, {"title_audio", "title.mp3"},
        {"instruction_audio", "instruction.mp3"}, {"info_success_audio", "done.mp3"},
        {"info_quitting_audio", nullptr}};
    return withChildren(record, "tasks", id * tasksPerSubLesson, tasksPerSubLesson, task);
}

// The lesson's number is one more than its id, and its sub-lessons are id * 5 up to id * 5 + 4.
std::string lesson(int id)
{
    const JsonValue record = {
        {"id", id}, {"number", id + 1}, {"name", "Lesson"}, {"info_quitting", " "}, {"info_success", "Lesson done"},
        {"name_audio", "lesson.mp3"}, {"info_quitting_audio", nullptr}, {"info_success_audio", "lesson_done.mp3"},
        {"published", true}, {"practice_only", false}, {"lesson_type_name", "Practice"}, {"is_locked", false}};
    return withChildren(record, "sub_lessons", id * subLessonsPerLesson, subLessonsPerLesson, subLesson);
}

// The whole text is built once, on the first call, and every benchmark then reads the same string.
// The top level holds device_id and a list of 50 lessons.
const std::string& lessonsDocumentText()
{
    static const std::string text = withChildren({{"device_id", "bench"}}, "lessons", 0, lessonCount, lesson);
    return text;
}

// On Linux, ru_maxrss is the process's high-water mark in kilobytes, so dividing by 1024 gives
// megabytes. It never goes down, so each benchmark's figure also covers the peaks of those that
// ran before it.
void reportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // This is the size of the text in MiB, which puts the peak in proportion.
    state.counters["document_mb"] = static_cast<double>(lessonsDocumentText().size()) / (1024.0 * 1024.0);
}

// Each iteration pays for both the parse and the decode, while the text itself is built outside
// the loop.
void parseAndDecodeLessonsDocument(benchmark::State& state)
{
    const std::string& text = lessonsDocumentText();
    for (auto _ : state) {
        const LessonModel model = LessonModel::fromJson(tavrinex::parseJsonDocument(text));
        // Passing the lessons' data pointer makes the decoded model observable, so it cannot be
        // left out.
        benchmark::DoNotOptimize(model.lessons.data());
    }
    reportPeakMemory(state);
}
BENCHMARK(parseAndDecodeLessonsDocument)->Unit(benchmark::kMillisecond);

// The document is parsed once before the loop, so this benchmark times only the decode. Its
// difference from the benchmark above approximates the cost of the parse.
void decodeParsedLessonsDocument(benchmark::State& state)
{
    const JsonValue document = tavrinex::parseJsonDocument(lessonsDocumentText());
    for (auto _ : state) {
        const LessonModel model = LessonModel::fromJson(document);
        benchmark::DoNotOptimize(model.lessons.data());
    }
    reportPeakMemory(state);
}
BENCHMARK(decodeParsedLessonsDocument)->Unit(benchmark::kMillisecond);

// The file is written once from the same text and closed before it is shared. After that it is
// handed out as const, so no benchmark can append to it.
const std::shared_ptr<const BodyFile>& lessonsDocumentFile()
{
    static const std::shared_ptr<const BodyFile> file = [] {
        const std::shared_ptr<BodyFile> made = BodyFile::create();
        made->append(lessonsDocumentText().data(), lessonsDocumentText().size());
        made->close();
        return made;
    }();
    return file;
}

void checkLessonsDocumentFile(benchmark::State& state)
{
    for (auto _ : state) {
        // The whole file is decoded on each iteration, as the check before the wipe does.
        const LessonModel model = tavrinex::lesson_data_model::decodeLessonModelFile(lessonsDocumentFile());
        benchmark::DoNotOptimize(model.lessonCount());
    }
    reportPeakMemory(state);
}
BENCHMARK(checkLessonsDocumentFile)->Unit(benchmark::kMillisecond);

// The decode happens once, outside the loop. Only forEachLesson is timed, which reads each lesson
// from the decoded model again.
void readCheckedLessonsDocumentFile(benchmark::State& state)
{
    const LessonModel model = tavrinex::lesson_data_model::decodeLessonModelFile(lessonsDocumentFile());
    for (auto _ : state) {
        std::size_t subLessons = 0;
        // Summing the sub-lesson counts gives the loop a result that must be computed. Each lesson
        // in this document has 5 sub-lessons.
        model.forEachLesson([&](LessonBaseEntity lesson) { subLessons += lesson.subLessons.size(); });
        benchmark::DoNotOptimize(subLessons);
    }
    reportPeakMemory(state);
}
BENCHMARK(readCheckedLessonsDocumentFile)->Unit(benchmark::kMillisecond);

}  // namespace
