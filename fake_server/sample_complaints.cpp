/*
 * Keeps support requests in a `ComplaintBook` that starts with one pending request and is shared
 * by the routes through a captured `shared_ptr`. Posting appends a request with the next id and
 * the current UTC time. Listing reverses the book and pages it, while fetching and cancelling look
 * a request up by the id in the target. The server's reset step restores the single starting
 * request.
 */
#include "sample_complaints.h"

#include "paged_answers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace tavrinex::fake {
namespace {

using Json = nlohmann::ordered_json;

Json startingRequest()
{
    return Json::parse(R"({"id":5,"title":"Lesson related issue","description":"No sound","status":"pending",)"
                       R"("created_at":"2024-05-01T08:30:00.000Z","unique_id":"CR-5","lesson_name":"Home row",)"
                       R"("language_code":"MR"})");
}

// Every route runs under the server's lock, so the book needs none of its own.
struct ComplaintBook {
    // New requests are appended, so the vector stays oldest first.
    std::vector<Json> requests{startingRequest()};  // oldest first
    // Continues after the starting request's id 5.
    std::int64_t nextId = 6;

    void reset()
    {
        requests = {startingRequest()};
        nextId = 6;
    }
    Json* find(std::int64_t id)
    {
        const auto found = std::find_if(requests.begin(), requests.end(), [id](const Json& r) { return r["id"] == id; });
        // The pointer lasts only until the next `push_back`, so each route uses it right away.
        return found == requests.end() ? nullptr : &*found;
    }
};

std::string nowUtc()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // Whole seconds only, with milliseconds always ".000", for example "2024-05-01T08:30:00.000Z".
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
    return text;
}

FakeAnswer notFound() { return {404, R"({"message":"Not found"})"}; }

}  // namespace

void addSampleComplaintRoutes(FakeServer& server)
{
    auto book = std::make_shared<ComplaintBook>();
    server.addResetStep([book] { book->reset(); });

    server.addRoute("GET", "complaints", [book](const RecordedRequest& request) {
        // A reversed copy puts the newest first; "total_count" counts every request, not just the
        // page.
        const std::vector<Json> newestFirst(book->requests.rbegin(), book->requests.rend());
        Json data{{"complaints", pageOf(newestFirst, pageNumberOf(request))}, {"total_count", newestFirst.size()}};
        return FakeAnswer{200, Json{{"data", data}}.dump()};
    });

    server.addRoute("POST", "complaints", [book](const RecordedRequest& request) {
        const Json body = Json::parse(request.body, nullptr, false);
        // A body that does not parse, or lacks a "complaint" object, gets 422, and no id is used
        // up.
        if (!body.is_object() || !body.contains("complaint") || !body["complaint"].is_object())
            return FakeAnswer{422, R"({"message":"A complaint is needed"})"};
        const Json& sent = body["complaint"];
        const auto text = [&sent](const char* key) {
            return sent.contains(key) && sent[key].is_string() ? sent[key].get<std::string>() : std::string();
        };
        const std::int64_t id = book->nextId++;
        const std::string lessonId = text("lesson_id");
        // A lesson_id of "3" gives the lesson name "Lesson 3". The language comes from the Locale
        // header and is empty without one.
        Json created{{"id", id},
                     {"title", text("title")},
                     {"description", text("description")},
                     {"status", "pending"},
                     {"created_at", nowUtc()},
                     {"unique_id", "CR-" + std::to_string(id)},
                     {"lesson_name", lessonId.empty() ? "" : "Lesson " + lessonId},
                     {"language_code", request.header("Locale").value_or("")}};
        book->requests.push_back(created);
        return FakeAnswer{200, Json{{"data", created}}.dump()};
    });

    server.addRoute("GET", "complaints/:id", [book](const RecordedRequest& request) {
        // A target without a usable id gives -1, which matches no request and so gets 404.
        const Json* found = book->find(idAfter(request.target, "complaints/"));
        return found ? FakeAnswer{200, Json{{"data", {{"complaint", *found}}}}.dump()} : notFound();
    });

    server.addRoute("PATCH", "complaints/:id/cancel", [book](const RecordedRequest& request) {
        Json* found = book->find(idAfter(request.target, "complaints/"));
        if (found == nullptr)
            return notFound();
        (*found)["status"] = "cancelled";
        return FakeAnswer{200, R"({"data":{"status":"cancelled"}})"};
    });
}

}  // namespace tavrinex::fake
