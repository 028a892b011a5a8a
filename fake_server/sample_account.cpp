#include "sample_account.h"

#include <nlohmann/json.hpp>

namespace tavrinex::fake {

std::string sampleUserJson()
{
    return R"({"id":7,"name":"Asha","email":"asha@example.org","mobile":"9000000000","gender":"Female","state":"Goa",)"
           R"("dob":"2001-02-03T00:00:00.000Z","user_type":"Individual","topics":[],"lesson_locking_flag":false})";
}

void addSampleAccountRoutes(FakeServer& server)
{
    server.addRoute("POST", "sessions/login", [](const RecordedRequest& request) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        const auto text = [&body](const char* key) {
            const auto member = body.is_object() ? body.find(key) : body.end();
            return member != body.end() && member->is_string() ? member->get<std::string>() : std::string();
        };
        if (text("username") == sampleAccount.userName && text("password") == sampleAccount.password)
            return FakeAnswer{200, R"({"data":{"token":"access-1","user":)" + sampleUserJson() + "}}"};
        return FakeAnswer{400, R"({"message":"Invalid username or password"})"};
    });
}

}  // namespace tavrinex::fake
