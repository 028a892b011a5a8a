/*
 * Tests how a profile edit reaches the server and what it returns, stores and logs, all against
 * one shared fake server. `edit()` sends the fixed `asha` profile through `HomeRemoteDatasource`
 * and blocks until its completion yields an `Outcome`. Each test then checks the recorded PUT to
 * `user`, the `Result`, the stored user object or the log lines. A test can queue answers on the
 * server before calling `edit()`; with none queued, the server's default answer is used.
 */
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "support/fake_stores.h"
#include "support/log_capture.h"
#include "support/server_call.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using fake::FakeAnswer;
using Result = EditProfileAPIResultModel;

// The profile sent in every test. It also carries `userType`, email and password, so the body
// check can show that these fields are left out of the request.
const UserDetailsEntity asha{.userType = "Individual", .name = "Asha", .mobile = "9000000000", .email = "asha@example.org",
                             .gender = "Female", .password = "2468", .state = "Goa", .dob = "2001-02-03",
                             .latitude = "15.4", .longitude = "73.8"};
// The message for an error status and for a 200 whose user cannot be decoded. Only a 200 or 201
// without JSON gets the status-code wording.
const QString updateFailed = "Something went wrong, error occurred while updating user on the server.";

class EditProfileTest : public ::testing::Test {
protected:
    // The server is shared by all tests, so it is reset before each one to keep earlier tests'
    // state from carrying over.
    void SetUp() override { server.reset(); }

    Outcome<Result> edit()
    {
        // `awaitCall` hands in a completion callback and waits until the datasource calls it,
        // turning the asynchronous edit into a returned `Outcome`.
        return testing::awaitCall<Result>([&](auto completion) { HomeRemoteDatasource::instance().editUserOnServer(asha, completion); });
    }

    testing::FakeStores stores;
    fake::FakeServer& server = testing::sharedTestServer();
};

TEST_F(EditProfileTest, SendsTheProfileFieldsOnlyAndStoresTheAnsweredUser)
{
    // No answer is queued here, so the server's default answer produces success with the text "7".
    const auto result = edit();

    EXPECT_EQ(result.value(), (Result{{true, "7"}}));
    const auto requests = server.requests("PUT", "user");
    ASSERT_EQ(requests.size(), 1U);
    // Only name, mobile, dob, gender, state, latitude and longitude are sent, in that order,
    // wrapped in a `user` object.
    EXPECT_EQ(requests[0].body, R"({"user":{"name":"Asha","mobile":"9000000000","dob":"2001-02-03","gender":"Female",)"
                                R"("state":"Goa","latitude":"15.4","longitude":"73.8"}})");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(requests[0].header("Locale"), "HI");
    EXPECT_EQ(requests[0].header("Accept"), std::nullopt);
    // After a successful edit, the user object from the answer is written to local storage.
    EXPECT_THAT(LocalSfStorage().getUserObject().value_or("").toStdString(), ::testing::HasSubstr(R"("name":"Asha")"));
}

TEST_F(EditProfileTest, OtherAnswersGiveTheirMessages)
{
    // A 204 with an empty body and a 201 with plain text both report their status code, so only a
    // 200 counts as success. A 422, a 500, or a 200 whose user has an unreadable dob all give
    // `updateFailed`.
    const std::pair<FakeAnswer, Result> cases[] = {
        {{204, ""}, {{false, "Something went wrong, received response with status code 204."}}},
        {{201, "Created", "text/plain"}, {{false, "Something went wrong, received response with status code 201."}}},
        {{422, R"({"message":"Invalid"})"}, {{false, updateFailed}}},
        {{500, ""}, {{false, updateFailed}}},
        {{200, R"({"data":{"user":{"id":7,"topics":[],"dob":"not a date"}}})"}, {{false, updateFailed}}},
    };
    for (const auto& [answer, expected] : cases) {
        // Traces the status, so a failing assertion names its case.
        SCOPED_TRACE(answer.status);
        server.enqueueAnswer("PUT", "user", answer);
        EXPECT_EQ(edit().value(), expected);
    }
}

TEST_F(EditProfileTest, AnAnswerWithoutTheUserRaisesAndKeepsTheStoredUser)
{
    // A user stored earlier, which must survive the failed edit below.
    stores.preferences.set("user_object", QStringLiteral(R"({"id":7,"name":"Old"})"));
    server.enqueueAnswer("PUT", "user", {200, R"({"data":{}})"});

    // A 200 whose data has no user makes `value()` throw `AppError`, and the stored user text
    // stays byte for byte the same.
    EXPECT_THROW(edit().value(), AppError);
    EXPECT_EQ(stores.preferences.getString("user_object"), R"({"id":7,"name":"Old"})");
}

TEST_F(EditProfileTest, TheLogNamesTheOutcomeOnlyNeverASecretOrThePersonalData)
{
    testing::LogCapture log;
    // The answer carries a token, a pin, a password and personal fields, so the log check below
    // has real values to look for.
    server.enqueueAnswer("PUT", "user", {200, R"({"data":{"token":"t-secret","user":{"id":7,"topics":[],"pin":"4711",)"
                                              R"("password":"2468","name":"Asha","mobile":"9000000000"}}})"});
    EXPECT_TRUE(edit().value().success);

    EXPECT_THAT(log.lines(LogChannel::Developer), ::testing::Contains("Response status code - 200"));
    for (const QString& line : log.allLines()) {
        // Every captured line, on any channel, is checked against these values, including the
        // email and dob that were only in the request.
        for (const char* secret : {"t-secret", "4711", "2468", "Asha", "9000000000", "asha@example.org", "2001-02-03"})
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
    }
}

}  // namespace
}  // namespace tavrinex
