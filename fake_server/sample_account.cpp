#include "sample_account.h"

#include <nlohmann/json.hpp>

namespace tavrinex::fake {

std::string sampleUserJson()
{
    return R"({"id":7,"name":"Asha","email":"asha@example.org","mobile":"9000000000","gender":"Female","state":"Goa",)"
           R"("dob":"2001-02-03T00:00:00.000Z","user_type":"Individual","topics":[],"lesson_locking_flag":false})";
}

std::string lockingSampleUserJson()
{
    return R"({"id":8,"name":"Ravi","email":"ravi@example.org","mobile":"9000000001","gender":"Male","state":"Goa",)"
           R"("dob":"2000-04-05T00:00:00.000Z","user_type":"Individual","topics":[],"lesson_locking_flag":true})";
}

void addSampleAccountRoutes(FakeServer& server)
{
    server.addRoute("POST", "sessions/login", [](const RecordedRequest& request) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        const auto text = [&body](const char* key) {
            const auto member = body.is_object() ? body.find(key) : body.end();
            return member != body.end() && member->is_string() ? member->get<std::string>() : std::string();
        };
        const auto is = [&text](const SampleAccount& account) {
            return text("username") == account.userName && text("password") == account.password;
        };
        if (is(sampleAccount))
            return FakeAnswer{200, R"({"data":{"token":"access-1","user":)" + sampleUserJson() + "}}"};
        if (is(lockingSampleAccount))
            return FakeAnswer{200, R"({"data":{"token":"access-1","user":)" + lockingSampleUserJson() + "}}"};
        return FakeAnswer{400, R"({"message":"Invalid username or password"})"};
    });
}

}  // namespace tavrinex::fake
