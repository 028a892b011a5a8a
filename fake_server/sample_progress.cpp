/*
 * Keeps lesson progress in memory, one book per learner id, made on first use and seeded with
 * sample attempts only for the sample account. Each route finds the book through the signed-in
 * callback and takes the Locale header as the course. Posted records are appended, so a book stays
 * oldest first, and reads walk it backwards to get newest first. LessonTitles supplies the number
 * and name of a posted lesson from the course's lessons document, cached per course by the file's
 * write time. A reset empties every book, so the next access seeds it again.
 */
#include "sample_progress.h"

#include "paged_answers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrinex::fake {
namespace {

using Json = nlohmann::ordered_json;

// A row as the routes return it, plus the course it is filed under; the seeded "Home row" has an
// empty course and so shows under every Locale.
struct Attempt {
    Json record;
    std::string course;  // empty: every course
};

std::vector<Attempt> startingAttempts()
{
    std::vector<Attempt> attempts;
    // Lessons 11 to 21 give eleven EN_MR rows, dated day lesson - 10 (01 to 11); even lessons are
    // in progress, odd ones completed, e.g. lesson 12 is in_progress with lesson_id 912.
    for (int lesson = 11; lesson <= 21; ++lesson) {
        char updated[48];
        std::snprintf(updated, sizeof updated, "2024-04-%02dT09:05:00.000Z", lesson - 10);
        attempts.push_back({Json{{"lesson_id", 900 + lesson},
                                 {"lesson_number", lesson},
                                 {"lesson_name", "Earlier lesson " + std::to_string(lesson)},
                                 {"language_code", "EN_MR"},
                                 {"status", lesson % 2 == 0 ? "in_progress" : "completed"},
                                 {"sub_lesson_id", 9000 + lesson},
                                 {"last_update_at_server", updated},
                                 {"lesson_completed", lesson % 2 != 0}},
                            "EN_MR"});
    }
    // Pushed last, so it is the newest attempt and heads every course's listing; its language_code
    // stays "mr" whatever the Locale.
    attempts.push_back({Json::parse(R"({"lesson_id":3,"lesson_number":1,"lesson_name":"Home row","language_code":"mr",)"
                                    R"("status":"completed","sub_lesson_id":9,"last_update_at_server":"2024-05-01T08:30:00.000Z",)"
                                    R"("lesson_completed":true,"score":80.0,"accuracy":95.5,"speed":12.0})"),
                        ""});
    return attempts;
}

// One learner's attempts, oldest first.
struct ProgressBook {
    std::vector<Attempt> attempts;
    // Every record taken, as sent, with its course: a record sent again (its answer was lost)
    // is the same record, down to its time stamp's milliseconds, and is taken once.
    std::set<std::string> taken;

    std::vector<Json> attemptsOf(const std::string& course, std::int64_t lessonId) const
    {
        std::vector<Json> found;
        // Walks from the back, so the result is newest first; an unknown lessonId gives an empty
        // list.
        for (auto attempt = attempts.rbegin(); attempt != attempts.rend(); ++attempt) {
            if ((attempt->course.empty() || attempt->course == course) && attempt->record["lesson_id"] == lessonId)
                found.push_back(attempt->record);
        }
        return found;
    }

    // One row per lesson, the lesson of the newest attempt first.
    std::vector<Json> lessonRows(const std::string& course) const
    {
        std::vector<Json> rows;
        // Walking newest first, the first attempt seen for a lesson supplies its row, so each row
        // carries that lesson's newest status and time.
        for (auto attempt = attempts.rbegin(); attempt != attempts.rend(); ++attempt) {
            if (!attempt->course.empty() && attempt->course != course)
                continue;
            const auto& lessonId = attempt->record["lesson_id"];
            if (std::any_of(rows.begin(), rows.end(), [&](const Json& row) { return row["lesson_id"] == lessonId; }))
                continue;
            Json row = attempt->record;
            // Counts every attempt at the lesson visible in this course, e.g. a lesson posted
            // twice with different records shows 2.
            row["attempt_count"] = attemptsOf(course, lessonId.get<std::int64_t>()).size();
            rows.push_back(row);
        }
        return rows;
    }
};

// Each course's lesson numbers and names by lesson id, read from its lessons document when the
// server starts and again only when the file changes, so a saved progress row costs a look-up,
// not a parse.
class LessonTitles {
public:
    explicit LessonTitles(std::string courseFolder) : courseFolder_(std::move(courseFolder))
    {
        std::error_code error;
        // Reads each course folder present at start; a missing folder sets error and yields no
        // entries, and a course added later is read on first use.
        for (const auto& entry : std::filesystem::directory_iterator(courseFolder_, error))
            if (entry.is_directory())
                titlesOf(entry.path().filename().string());
    }

    // The lesson's number and name in the sample course, or none.
    std::pair<std::int64_t, std::string> of(const std::string& course, std::int64_t id)
    {
        const Titles& titles = titlesOf(course);
        const auto found = titles.find(id);
        // An unknown id gives number 0 and a made-up name, e.g. id 42 gives {0, "Lesson 42"}.
        return found != titles.end() ? found->second : std::pair<std::int64_t, std::string>{0, "Lesson " + std::to_string(id)};
    }

private:
    using Titles = std::unordered_map<std::int64_t, std::pair<std::int64_t, std::string>>;
    struct Read {
        std::filesystem::file_time_type written;
        Titles titles;
    };

    const Titles& titlesOf(const std::string& course)
    {
        const std::filesystem::path file = courseFolder_ + "/" + course + "/lessons.json";
        std::error_code error;
        // For a missing file this reports through error and returns the minimum time, which is
        // cached like any other, so the file is read again once it appears.
        const auto written = std::filesystem::last_write_time(file, error);
        auto read = byCourse_.find(course);
        // Re-read when the course is new or its file's write time differs from the cached one, so
        // an edited lessons document counts from the next save without a restart.
        if (read == byCourse_.end() || read->second.written != written)
            read = byCourse_.insert_or_assign(course, Read{written, readTitles(file)}).first;
        return read->second.titles;
    }

    // The lessons' sub-lessons are skipped while parsing: only the titles are kept.
    static Titles readTitles(const std::filesystem::path& file)
    {
        std::ifstream stream(file);
        // Returning false on the "sub_lessons" key drops that key and its value from the result;
        // with exceptions off, a malformed or missing file becomes a discarded value, which fails
        // the object check below and gives no titles.
        const Json document = Json::parse(
            stream,
            [](int, Json::parse_event_t event, const Json& parsed) {
                return event != Json::parse_event_t::key || parsed != "sub_lessons";
            },
            false);
        Titles titles;
        if (document.is_object() && document.contains("lessons") && document["lessons"].is_array()) {
            for (const Json& lesson : document["lessons"])
                titles.try_emplace(lesson.value("id", std::int64_t{-1}), lesson.value("number", std::int64_t{0}),
                                   lesson.value("name", std::string()));
        }
        return titles;
    }

    std::string courseFolder_;
    std::map<std::string, Read> byCourse_;
};

// Takes an id sent as a number or as a numeric string, e.g. "17" gives 17; anything else, such as
// "abc" or null, gives -1.
std::int64_t numberIn(const Json& value)
{
    try {
        return value.is_string() ? std::stoll(value.get<std::string>()) : value.get<std::int64_t>();
    } catch (const std::exception&) {
        return -1;
    }
}

// Every route runs under the server's lock, so the books need none of their own.
struct ProgressBooks {
    std::map<std::int64_t, ProgressBook> byLearner;

    ProgressBook& of(std::int64_t learner)
    {
        // Only a book just made for the sample account's id gets the starting attempts, so after a
        // reset the next access seeds it again.
        const auto [book, added] = byLearner.try_emplace(learner);
        if (added && learner == Json::parse(sampleUserJson())["id"])
            book->second.attempts = startingAttempts();
        return book->second;
    }
};

}  // namespace

void addSampleProgressRoutes(FakeServer& server, const std::string& courseFolder, SignedInLearner signedIn)
{
    auto books = std::make_shared<ProgressBooks>();
    auto titles = std::make_shared<LessonTitles>(courseFolder);
    // Only the books are reset; the titles cache carries over.
    server.addResetStep([books] { *books = ProgressBooks{}; });
    // signedIn is called on each request, so every route works on whoever is signed in at that
    // moment.
    const auto bookOfTheLearner = [books, signedIn = std::move(signedIn)]() -> ProgressBook& {
        return books->of(signedIn());
    };

    server.addRoute("GET", "user_progress_trackings", [bookOfTheLearner](const RecordedRequest& request) {
        const std::vector<Json> rows = bookOfTheLearner().lessonRows(request.header("Locale").value_or(""));
        // Without page_no the whole list is returned; total_count is always the full row count,
        // e.g. 12 for the sample account under EN_MR, ten on page one and two on page two.
        const bool paged = !queryValue(request.target, "page_no").empty();
        Json data{{"user_progress_trackings", paged ? pageOf(rows, pageNumberOf(request)) : Json(rows)},
                  {"total_count", rows.size()}};
        return FakeAnswer{200, Json{{"data", data}}.dump()};
    });

    server.addRoute("GET", "user_progress_trackings/:id", [bookOfTheLearner](const RecordedRequest& request) {
        const std::vector<Json> attempts =
            bookOfTheLearner().attemptsOf(request.header("Locale").value_or(""), idAfter(request.target, "user_progress_trackings/"));
        Json data{{"user_progress_trackings", attempts}, {"total_count", attempts.size()}};
        return FakeAnswer{200, Json{{"data", data}}.dump()};
    });

    server.addRoute("POST", "user_progress_trackings", [bookOfTheLearner, titles](const RecordedRequest& request) {
        // Parsing without exceptions turns a malformed body into a discarded value, which fails
        // the object check and answers 422.
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("data") || !body["data"].is_array())
            return FakeAnswer{422, R"({"message":"Progress is needed"})"};
        const std::string course = request.header("Locale").value_or("");
        ProgressBook& book = bookOfTheLearner();
        for (const Json& sent : body["data"]) {
            // Entries that are not objects or lack lesson_id are skipped before taken is touched;
            // a record whose course and exact text were seen before is skipped, while one that
            // differs in any field, even created_time, counts as a new attempt.
            if (!sent.is_object() || !sent.contains("lesson_id") || !book.taken.insert(course + ' ' + sent.dump()).second)
                continue;
            const std::int64_t lessonId = numberIn(sent["lesson_id"]);
            // The number and name come from the lessons document, not from the client; an
            // unparsable lesson id is stored as -1.
            const auto [number, name] = titles->of(course, lessonId);
            book.attempts.push_back({Json{{"lesson_id", lessonId},
                                           {"lesson_number", number},
                                           {"lesson_name", name},
                                           {"language_code", course},
                                           {"status", sent.value("status", std::string())},
                                           {"sub_lesson_id", sent.contains("sub_lesson_id") ? numberIn(sent["sub_lesson_id"]) : 0},
                                           {"last_update_at_server", sent.value("created_time", std::string())},
                                           {"lesson_completed", sent.value("lesson_completed", false)}},
                                      course});
        }
        // Answers 200 even when every entry was skipped.
        return FakeAnswer{200, R"({"message":"Saved"})"};
    });
}

}  // namespace tavrinex::fake
