/*
 * Keeps registered learners and the learner of the last login in one `AccountBook`, shared by the
 * routes through a `shared_ptr` each lambda captures. Registration adds accounts, the name check
 * reads them, and login picks the signed-in learner. The profile update changes that learner and
 * copies it back to a matching registered account. The server's reset step replaces the whole
 * book, and the returned function reads the signed-in learner's id from it.
 */
#include "sample_account.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace tavrinex::fake {
namespace {

using Json = nlohmann::ordered_json;

// A learner registered through the sign-up route; the password is kept only to check logins.
struct RegisteredAccount {
    std::string userName;
    std::string password;
    Json user;
};

// Every route runs under the server's lock, so the book needs none of its own.
struct AccountBook {
    std::vector<RegisteredAccount> accounts;
    // Registered learners get ids from 100 upward, one apart. A reset restarts the count at 100.
    std::int64_t nextId = 100;
    // The learner of the last login, whose profile an update changes.
    Json signedIn = Json::parse(sampleUserJson());

    // Linear search; registration refuses a name already here, so at most one account matches.
    const RegisteredAccount* find(const std::string& userName) const
    {
        for (const RegisteredAccount& account : accounts)
            if (account.userName == userName)
                return &account;
        return nullptr;
    }
    // Also counts both sample accounts' names as taken.
    bool taken(const std::string& userName) const
    {
        return userName == sampleAccount.userName || userName == lockingSampleAccount.userName || find(userName);
    }
};

// The text member `key` of an object; empty for anything else.
std::string textOf(const Json& object, const char* key)
{
    // A missing or non-string member, or a non-object, gives empty text, so `"username": 5` reads
    // as "".
    const auto member = object.is_object() ? object.find(key) : object.end();
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

Json memberOf(const Json& object, const char* key)
{
    const auto member = object.is_object() ? object.find(key) : object.end();
    return member != object.end() ? *member : Json();
}

FakeAnswer registration(AccountBook& book, const RecordedRequest& request)
{
    // Parsing without exceptions makes a broken body a discarded value that is not an object.
    // Every field then reads empty, which gives 422.
    const Json user = memberOf(Json::parse(request.body, nullptr, false), "user");
    const std::string userName = textOf(user, "username");
    if (userName.empty() || textOf(user, "password").empty())
        return {422, R"({"message":"User name and password are required"})"};
    if (book.find(userName))
        return {422, R"({"message":"Username has already been taken"})"};
    // The stored user holds no password and gets a fixed date of birth and type, whatever was
    // sent.
    Json stored = {{"id", book.nextId++},
                   {"name", textOf(user, "name")},
                   {"email", textOf(user, "email")},
                   {"mobile", textOf(user, "mobile")},
                   {"gender", textOf(user, "gender")},
                   {"state", textOf(user, "state")},
                   {"dob", "2000-01-01T00:00:00.000Z"},
                   {"user_type", "Individual"},
                   {"topics", Json::array()},
                   {"lesson_locking_flag", false}};
    book.accounts.push_back({userName, textOf(user, "password"), stored});
    return {200, Json{{"data", {{"user", stored}}}}.dump()};
}

FakeAnswer userNameCheck(const AccountBook& book, const RecordedRequest& request)
{
    const std::string userName = textOf(memberOf(Json::parse(request.body, nullptr, false), "user"), "username");
    Json suggestions = Json::array();
    // Suggestions are made only for a taken name. Each of the three endings is kept only when that
    // name is free, so a free name gets an empty list.
    if (book.taken(userName)) {
        for (const char* ending : {"1", "_typing", "2024"}) {
            if (!book.taken(userName + ending))
                suggestions.push_back(userName + ending);
        }
    }
    return {200, Json{{"data", {{"suggestions", suggestions}}}}.dump()};
}

// The profile fields sent replace the signed-in learner's; the date of birth stays as stored,
// in the server's own form.
FakeAnswer profileUpdate(AccountBook& book, const RecordedRequest& request)
{
    const Json sent = memberOf(Json::parse(request.body, nullptr, false), "user");
    // Only fields present are changed, and a present non-string field becomes empty text. Email
    // and date of birth stay as they were.
    for (const char* field : {"name", "mobile", "gender", "state"}) {
        if (sent.is_object() && sent.contains(field))
            book.signedIn[field] = textOf(sent, field);
    }
    // Copies the change to the registered account with the same id, so its next login returns the
    // new profile. A sample account's change lasts only until its next login, which parses its
    // fixed user again.
    for (RegisteredAccount& account : book.accounts) {
        if (account.user["id"] == book.signedIn["id"])
            account.user = book.signedIn;
    }
    return {200, Json{{"data", {{"user", book.signedIn}}}}.dump()};
}

FakeAnswer pinRecovery(const RecordedRequest& request)
{
    // Reads "username" at the top level of the body, not under "user".
    const std::string name = textOf(Json::parse(request.body, nullptr, false), "username");
    if (name.empty())
        return {422, R"({"message":"User name should not be empty"})"};
    return {200, R"({"message":"A new PIN has been sent"})"};
}

}  // namespace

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

SignedInLearner addSampleAccountRoutes(FakeServer& server)
{
    auto book = std::make_shared<AccountBook>();
    // Replacing the book drops every registration, sets the next id back to 100 and makes the
    // sample account the signed-in learner again.
    server.addResetStep([book] { *book = AccountBook(); });
    server.addRoute("POST", "users", [book](const RecordedRequest& request) { return registration(*book, request); });
    server.addRoute("GET", "user/unique_username", [book](const RecordedRequest& request) { return userNameCheck(*book, request); });
    server.addRoute("PUT", "user", [book](const RecordedRequest& request) { return profileUpdate(*book, request); });
    server.addRoute("POST", "sessions/forgot_password",
                    [](const RecordedRequest& request) { return pinRecovery(request); });
    server.addRoute("POST", "sessions/login", [book](const RecordedRequest& request) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        const auto text = [&body](const char* key) {
            const auto member = body.is_object() ? body.find(key) : body.end();
            return member != body.end() && member->is_string() ? member->get<std::string>() : std::string();
        };
        const auto is = [&text](const SampleAccount& account) {
            return text("username") == account.userName && text("password") == account.password;
        };
        const RegisteredAccount* account = book->find(text("username"));
        // The sample accounts are checked before registered ones. A match must be exact in both
        // name and password.
        if (is(sampleAccount))
            book->signedIn = Json::parse(sampleUserJson());
        else if (is(lockingSampleAccount))
            book->signedIn = Json::parse(lockingSampleUserJson());
        else if (account && account->password == text("password"))
            book->signedIn = account->user;
        else
            return FakeAnswer{400, R"({"message":"Invalid username or password"})"};
        return FakeAnswer{200, Json{{"data", {{"token", "access-1"}, {"user", book->signedIn}}}}.dump()};
    });
    // Gives 0 when the signed-in user has no "id" member.
    return [book] { return book->signedIn.value("id", std::int64_t{0}); };
}

}  // namespace tavrinex::fake
