#include "routes.h"


namespace tavrinex::fake {

std::map<std::string, FakeAnswer> usualAnswers()
{
    const std::string progressPage =
        R"({"data":{"user_progress_trackings":[{"id":1,"lesson_id":3,"lesson_number":1,"lesson_name":"Home row",)"
        R"("language_code":"mr","status":"completed","sub_lesson_id":9,"last_update_at_server":"2024-05-01T08:30:00.000Z",)"
        R"("lesson_completed":true,"attempt_count":1,"score":80.0,"accuracy":95.5,"speed":12.0}],"total_count":1}})";
    return {
        {"GET check_version", {200, R"({"data":{"windows":{"version":"2.0.4","force_update":false}}})"}},
        {"DELETE sessions/destroy", {200, R"({"message":"Logged out"})"}},
        {"POST sessions/refresh", {200, R"({"data":"access-2"})"}},
        {"PUT user/change_password", {200, R"({"message":"Password changed"})"}},
        {"POST user_progress_trackings", {200, R"({"message":"Saved"})"}},
        {"GET user_progress_trackings", {200, progressPage}},
        {"GET user_progress_trackings/current_progress", {200, R"({"data":[]})"}},
        {"GET user_progress_trackings/:id", {200, progressPage}},
        {"GET notifications", {200, R"({"data":{"notifications":[],"total_count":0}})"}},
        {"PATCH notifications/:id/mark_read", {200, R"({"message":"Marked as read"})"}},
    };
}

}  // namespace tavrinex::fake
