/*
 * Serves the learner's notifications from one shared list that both routes and the reset step
 * hold, so a mark-read shows in the next listing and a reset rebuilds the list in place. The list
 * is built newest first, so pages follow it unchanged.
 */
#include "sample_notifications.h"

#include "paged_answers.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace tavrinex::fake {
namespace {

using Json = nlohmann::ordered_json;

std::vector<Json> startingNotifications()  // newest first
{
    std::vector<Json> notifications;
    // Ids count down from 12, so the vector is newest first; the day of the month equals the id,
    // e.g. id 7 is made on day 07.
    for (int id = 12; id >= 1; --id) {
        char created[48];
        std::snprintf(created, sizeof created, "2025-03-%02dT23:30:00.000Z", id);
        Json notification{{"id", id},
                          {"title", "Notice " + std::to_string(id)},
                          {"description", "Practice reminder " + std::to_string(id)},
                          {"notification_type", "general"},
                          {"created_at", created},
                          {"is_read", false}};
        // Id 12 points at request 5; of the rest, ids 1, 4, 7 and 10 get a null resource_id, ids
        // 2, 5, 8 and 11 get 0, and ids 3, 6 and 9 get none.
        if (id == 12) {
            notification["title"] = "Request CR-5";
            notification["description"] = "Your request has an answer";
            notification["notification_type"] = "complaint";
            notification["resource_id"] = 5;
        } else if (id % 3 == 1) {
            notification["resource_id"] = nullptr;
        } else if (id % 3 == 2) {
            notification["resource_id"] = 0;
        }
        notifications.push_back(notification);
    }
    return notifications;
}

}  // namespace

void addSampleNotificationRoutes(FakeServer& server)
{
    // The reset assigns through this pointer rather than replacing it, so the routes keep seeing
    // the same list.
    auto book = std::make_shared<std::vector<Json>>(startingNotifications());
    server.addResetStep([book] { *book = startingNotifications(); });

    server.addRoute("GET", "notifications", [book](const RecordedRequest& request) {
        // total_count is the whole list's size, not the page's.
        Json data{{"notifications", pageOf(*book, pageNumberOf(request))}, {"total_count", book->size()}};
        return FakeAnswer{200, Json{{"data", data}}.dump()};
    });

    server.addRoute("PATCH", "notifications/:id/mark_read", [book](const RecordedRequest& request) {
        const std::int64_t id = idAfter(request.target, "notifications/");
        for (Json& notification : *book) {
            // An id that matches no notification falls through to the 404; marking one that is
            // already read answers 200 again.
            if (notification["id"] == id) {
                notification["is_read"] = true;
                return FakeAnswer{200, R"({"message":"Marked as read"})"};
            }
        }
        return FakeAnswer{404, R"({"message":"Not found"})"};
    });
}

}  // namespace tavrinex::fake
