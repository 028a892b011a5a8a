#include "routes.h"

#include "sample_account.h"

namespace tavrinex::fake {

std::map<std::string, FakeAnswer> usualAnswers()
{
    const std::string user = sampleUserJson();
    return {
        {"GET check_version", {200, R"({"data":{"windows":{"version":"2.0.4","force_update":false}}})"}},
        {"DELETE sessions/destroy", {200, R"({"message":"Logged out"})"}},
        {"POST sessions/refresh", {200, R"({"data":"access-2"})"}},
        {"POST sessions/forgot_password", {200, R"({"message":"A new PIN has been sent"})"}},
        {"POST users", {200, R"({"data":{"user":)" + user + "}}"}},
        {"GET user/unique_username", {200, R"({"data":{"suggestions":[]}})"}},
        {"PUT user/change_password", {200, R"({"message":"Password changed"})"}},
        {"PUT user", {200, R"({"data":{"user":)" + user + "}}"}},
        {"GET user_progress_trackings/current_progress", {200, R"({"data":[]})"}},
    };
}

}  // namespace tavrinex::fake
