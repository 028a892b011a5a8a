/*
 * Builds the fixed answers, keyed "METHOD path", for the routes whose reply never depends on the
 * request or on state.
 */
#include "routes.h"

namespace tavrinex::fake {

std::map<std::string, FakeAnswer> usualAnswers()
{
    return {
        {"GET check_version", {200, R"({"data":{"windows":{"version":"2.0.4","force_update":false}}})"}},
        {"DELETE sessions/destroy", {200, R"({"message":"Logged out"})"}},
        {"POST sessions/refresh", {200, R"({"data":"access-2"})"}},
        {"PUT user/change_password", {200, R"({"message":"Password changed"})"}},
        {"GET user_progress_trackings/current_progress", {200, R"({"data":[]})"}},
    };
}

}  // namespace tavrinex::fake
