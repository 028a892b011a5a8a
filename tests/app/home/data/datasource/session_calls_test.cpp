/*
 * Tests HomeRemoteDatasource's session and account calls against the shared fake server, through
 * the ServerCallsTest fixture. Each call is started with run(), which waits for its completion.
 * The test then checks the recorded request, the outcome, the preferences and the progress tables.
 * Cases cover each request's address, headers and body, storing the access token at login, and
 * keeping secrets and personal data out of every log line. Others cover what status-200 answers
 * return, raising when the read member is missing, and the logout path that uploads unsent
 * progress, then deletes progress rows.
 */
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/model/final_user_details_model.h"
#include "fake_server/sample_account.h"
#include "platform/device_identifier.h"
#include "support/log_capture.h"
#include "support/progress_table.h"
#include "support/table_rows.h"
#include "server_calls_fixture.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using fake::FakeAnswer;
using Completion = HomeRemoteDatasource::ResponseCompletion;

// Every field value is distinct, so the log test can search for each one; the expected sign-up
// body still sends user_type "Individual".
const UserDetailsEntity asha{.userType = "institute", .name = "Asha", .mobile = "9000000000", .email = "asha@example.org",
                             .gender = "Female", .password = "2468", .state = "Goa", .dob = "2001-02-03",
                             .latitude = "15.4", .longitude = "73.8"};

using SessionCallsTest = testing::ServerCallsTest;

// One row per call, giving everything its request is checked against.
struct RequestCase {
    const char* name;
    std::function<void(HomeRemoteDatasource&, Completion)> call;
    std::string method;
    std::string route;
    std::string target;
    std::optional<std::string> locale;
    bool jsonContentType;  // else "Accept"
    std::string body;      // a GET's body shows only in its length
    std::optional<std::string> notificationToken = std::nullopt;
};

TEST_F(SessionCallsTest, EachCallSendsItsAddressHeadersAndBody)
{
    // The device id is embedded in the login and sign-up bodies, so the expected strings are built
    // around it.
    const std::string device = deviceIdentifier().toStdString();
    const RequestCase cases[] = {
        {"login", [](auto& d, auto c) { d.loginUser(fake::sampleAccount.password, fake::sampleAccount.userName, c); }, "POST",
         "sessions/login", "/api/v2/sessions/login", "MR", true,
         R"({"username":"asha01","password":"typing2468","device_id":")" + device + R"(","notification_token":""})"},
        {"logout", [](auto& d, auto c) { d.logoutUser(c); }, "DELETE", "sessions/destroy", "/api/v2/sessions/destroy", "MR",
         false, ""},
        {"refresh", [](auto& d, auto c) { d.refreshToken("device-1", c); }, "POST", "sessions/refresh",
         "/api/v2/sessions/refresh", "MR", false, R"({"notification_token":"device-1"})", "device-1"},
        {"forgot password", [](auto& d, auto c) { d.sendEmailForForgotPassword("asha01", c); }, "POST",
         "sessions/forgot_password", "/api/v2/sessions/forgot_password", "MR", true, R"({"username":"asha01"})"},
        {"sign-up", [](auto& d, auto c) { d.signupUser(asha, "asha01", c); }, "POST", "users", "/api/v2/users", "MR", true,
         R"({"user":{"name":"Asha","mobile":"9000000000","email":"asha@example.org","gender":"Female","password":"2468",)"
         R"("dob":"2001-02-03","state":"Goa","device_id":")" + device +
             R"(","latitude":"15.4","longitude":"73.8","user_type":"Individual","username":"asha01"}})"},
        {"user-name check", [](auto& d, auto c) { d.checkUserName(asha, "asha01", c); }, "GET", "user/unique_username",
         "/api/v2/user/unique_username", "MR", false, R"({"user":{"name":"Asha","email":"asha@example.org","username":"asha01"}})"},
        {"change password", [](auto& d, auto c) { d.changePassword("1357", c); }, "PUT", "user/change_password",
         "/api/v2/user/change_password", "MR", false, R"({"user":{"password":"1357"}})"},
    };
    // The course becomes "HI", yet every case expects Locale "MR".
    LocalSfStorage().changeCourseLanguage("HI");
    testing::ProgressTable progress;
    for (const auto& requestCase : cases) {
        SCOPED_TRACE(requestCase.name);
        // sentAlone resets the server for each case, so each route holds exactly this call's
        // request.
        const auto request = sentAlone([&](Completion completion) { requestCase.call(datasource, completion); },
                                       requestCase.method, requestCase.route);
        EXPECT_EQ(request.target, requestCase.target);
        EXPECT_EQ(request.header("Locale"), requestCase.locale);
        EXPECT_EQ(request.header("Api-Key"), testing::testApiKey);
        // Content-Type is expected on JSON calls and on any call with a body, such as logout-free
        // PUTs and the GET user-name check.
        EXPECT_EQ(request.header("Content-Type").has_value(), requestCase.jsonContentType || !requestCase.body.empty());
        if (requestCase.jsonContentType) {
            EXPECT_EQ(request.header("Content-Type"), "application/json; charset=UTF-8");
        }
        // Accept is expected exactly when the call is not marked JSON.
        EXPECT_EQ(request.header("Accept"), requestCase.jsonContentType ? std::nullopt : std::optional<std::string>("application/json"));
        EXPECT_EQ(request.header("notification_token"), requestCase.notificationToken);
        // The GET's body is compared only through its Content-Length.
        if (requestCase.method == "GET") {
            EXPECT_EQ(request.header("Content-Length"), std::to_string(requestCase.body.size()));
        } else {
            EXPECT_EQ(request.body, requestCase.body);
        }
    }
}

TEST_F(SessionCallsTest, LoginStoresTheTokenAndEmptiesTheDeviceToken)
{
    // An old device token is stored first so the test can see login emptying it.
    stores.preferences.set("fcm_token", QStringLiteral("old"));
    const auto answer = testing::successValue<JsonValue>(
        run([&](Completion c) { datasource.loginUser(fake::sampleAccount.password, fake::sampleAccount.userName, c); }));

    // id 7 and "access-1" are the fake server's answer for the sample account.
    EXPECT_EQ(answer["data"]["user"]["id"], 7);
    EXPECT_EQ(LocalSfStorage().getAccessToken(), "access-1");
    EXPECT_EQ(stores.preferences.getString("fcm_token"), "");
}

TEST_F(SessionCallsTest, LoginWithoutATokenStillSucceedsAndLogsWhy)
{
    testing::LogCapture log;
    // This queued answer has a user but no token.
    server.enqueueAnswer("POST", "sessions/login", {200, R"({"data":{"user":{"id":7}}})"});
    const auto outcome = run([&](Completion c) { datasource.loginUser("2468", "asha01", c); });

    // The login still succeeds, stores no token, and empties the device token all the same.
    EXPECT_NE(outcome.value().success(), nullptr);
    EXPECT_EQ(LocalSfStorage().getAccessToken(), std::nullopt);
    EXPECT_EQ(stores.preferences.getString("fcm_token"), "");
    // The developer log must give the reason by mentioning the token.
    EXPECT_TRUE(log.lines(LogChannel::Developer).join('\n').contains("token"));
}

TEST_F(SessionCallsTest, SecretsAndPersonalDataOfTheAccountCallsNeverReachTheLog)
{
    testing::LogCapture log;
    // Outcomes are ignored; only what the three calls log is checked.
    run([&](Completion c) { datasource.loginUser(fake::sampleAccount.password, fake::sampleAccount.userName, c); });
    run([&](Completion c) { datasource.signupUser(asha, "asha01", c); });
    run([&](Completion c) { datasource.changePassword("1357", c); });

    // Neither a secret nor the learner's personal data.
    for (const QString& line : log.allLines()) {
        // The passwords, the access token from the login answer, and the personal fields sent at
        // sign-up.
        for (const char* secret : {"2468", "1357", "access-1", "Asha", "9000000000", "asha@example.org", "2001-02-03"})
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
    }
}

TEST_F(SessionCallsTest, ResultsOfStatus200)
{
    // A refresh returns the new token itself and forgot-password returns the message, not whole
    // answers.
    EXPECT_EQ(testing::successValue<JsonValue>(run([&](Completion c) { datasource.refreshToken("d", c); })), "access-2");
    EXPECT_EQ(testing::successValue<JsonValue>(run([&](Completion c) { datasource.sendEmailForForgotPassword("a", c); })),
              "A new PIN has been sent");
    // The fake server registers learners under new ids; this answer is the sample user's.
    server.enqueueAnswer("POST", "users", {200, R"({"data":{"user":)" + fake::sampleUserJson() + "}}"});
    const auto user = testing::successValue<FinalUserDetailsModel>(run([&](Completion c) { datasource.signupUser(asha, "a", c); }));
    EXPECT_EQ(user.id, 7);
    EXPECT_EQ(user.name, "Asha");
    // Sign-up returns the parsed user but leaves the stored user object untouched.
    EXPECT_FALSE(stores.preferences.contains("user_object"));  // sign-up stores nothing
}

// A present, non-null suggestions list is returned alone; a null or missing one gives the whole
// data object.
TEST_F(SessionCallsTest, UserNameCheckGivesTheSuggestionsElseTheData)
{
    struct Case {
        const char* answer;
        const char* result;
    } cases[] = {
        {R"({"data":{"suggestions":["a1"]}})", R"(["a1"])"},
        {R"({"data":{"suggestions":null,"available":true}})", R"({"suggestions":null,"available":true})"},
        {R"({"data":{"available":true}})", R"({"available":true})"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.answer);
        server.enqueueAnswer("GET", "user/unique_username", {200, check.answer});
        EXPECT_EQ(testing::successValue<JsonValue>(run([&](Completion c) { datasource.checkUserName(asha, "asha01", c); })).dump(),
                  check.result);
    }
}

TEST_F(SessionCallsTest, AnAnswerWithoutTheMemberReadRaises)
{
    // Each label is the method and route, split at the space below to queue the answer.
    const std::pair<const char*, std::function<void(Completion)>> cases[] = {
        {"POST sessions/refresh", [&](Completion c) { datasource.refreshToken("d", c); }},
        {"POST sessions/forgot_password", [&](Completion c) { datasource.sendEmailForForgotPassword("a", c); }},
        {"POST users", [&](Completion c) { datasource.signupUser(asha, "a", c); }},
        {"GET user/unique_username", [&](Completion c) { datasource.checkUserName(asha, "a", c); }},
    };
    for (const auto& [route, call] : cases) {
        SCOPED_TRACE(route);
        const std::string key(route);
        // An answer of 200 whose body lacks the member each call reads.
        server.enqueueAnswer(key.substr(0, key.find(' ')), key.substr(key.find(' ') + 1), {200, R"({"other":1})"});
        const auto outcome = run(call);
        // The outcome holds no value, and reading it throws AppError rather than giving an empty
        // result.
        EXPECT_FALSE(outcome.hasValue());
        EXPECT_THROW(outcome.value(), AppError);
    }
}

class LogoutTest : public SessionCallsTest {
protected:
    void SetUp() override
    {
        SessionCallsTest::SetUp();
        LocalSfStorage().changeCourseLanguage("HI");
        // One row of the course "hi" and one of another course "mr".
        progress.insert(testing::ProgressTable::row("hi", "9"));
        progress.insert(testing::ProgressTable::row("mr", "4"));
    }

    testing::ProgressTable progress;
};

// Traces: the unsent row "10" is uploaded but course row "9" is not; the upload fails; the logout
// succeeds; both progress rows go; "10" stays unsent.
TEST_F(LogoutTest, SendsOnlyWhatTheServerLacksThenDeletesTheRowsButKeepsWhatItStillLacks)
{
    // As an older program kept it: no learner, no record as sent, not refused.
    testing::insertRow<UnsentProgressTable>(datasource.database(), {{"language", "hi"},
                                                                    {"sublesson_id", "10"},
                                                                    {"user_id", SqlValue()},
                                                                    {"sent_record", SqlValue()},
                                                                    {"refused_status", SqlValue()}});
    server.enqueueAnswer("POST", "user_progress_trackings", {500, ""});  // the logout goes on regardless
    const auto outcome = run([&](Completion c) { datasource.logoutUser(c); });

    EXPECT_EQ(testing::successValue<JsonValue>(outcome)["message"], "Logged out");
    // The course's rows are the server's already: sent again they would be stored twice.
    const auto uploads = server.requests("POST", "user_progress_trackings");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0].body, ::testing::HasSubstr(R"("sub_lesson_id":"10")"));
    EXPECT_THAT(uploads[0].body, ::testing::Not(::testing::HasSubstr(R"("sub_lesson_id":"9")")));
    // onlyRequest also fails the test unless exactly one destroy request was sent.
    onlyRequest("DELETE", "sessions/destroy");
    EXPECT_TRUE(progress.rows().empty());
    // The server never got it: it stays the learner's, for their next login.
    const auto unsent = datasource.unsentProgressTable().select();
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_EQ(unsent[0].sublesson_id, "10");
}

TEST_F(LogoutTest, AFailedLogoutKeepsTheProgress)
{
    server.enqueueAnswer("DELETE", "sessions/destroy", {500, R"({"message":"Boom"})"});
    const auto outcome = run([&](Completion c) { datasource.logoutUser(c); });

    EXPECT_EQ(testing::failureValue(outcome), (APIFailedResponse{"Boom", 400}));
    // Both rows survive, so progress is deleted only after a successful logout.
    EXPECT_EQ(progress.rows().size(), 2U);
}

TEST_F(LogoutTest, WithoutACourseLanguageItRaisesAndSendsNothing)
{
    // Without the course preference the logout cannot choose its rows.
    stores.preferences.remove("current_course_language_client_release_2");
    const auto outcome = run([&](Completion c) { datasource.logoutUser(c); });

    EXPECT_THROW(outcome.value(), AppError);
    // Neither request reaches the server, so the check happens before anything is sent.
    EXPECT_TRUE(server.requests("POST", "user_progress_trackings").empty());
    EXPECT_TRUE(server.requests("DELETE", "sessions/destroy").empty());
}

}  // namespace
}  // namespace tavrinex
