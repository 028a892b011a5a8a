/*
 * Tests sendRaisingCall against the shared fake server using the check-version request. A
 * well-formed answer is decoded into a ForceUpdateModel, and every other answer ends as a thrown
 * AppError, with either one expected log line or none. The fixture's checkVersion builds the
 * request and sends it through the session-less client. It then spins the event loop until the
 * completion fires and returns the outcome. SetUp resets the server so that queued answers and
 * recorded requests from one test never reach the next.
 */
#include "core/util/http/raising_call.h"

#include "core/util/http/dio_handler.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/model/force_update_model.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/log_capture.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using fake::FakeAnswer;

// The two log lines handed to sendRaisingCall. The cases below show the first one logged with the
// status and body appended ("200 with body ()"), and the second logged on its own for a 204.
const RaisingCallLines versionLines{
    QStringLiteral("Fetch force update windows version error  from server API Response: "),
    QStringLiteral("Error in fetching windows force update state from server")};

// Passes the data.windows member to ForceUpdateModel::fromJson. The case without force_update
// shows that fromJson's complaint reaches the caller unchanged as the AppError message.
ForceUpdateModel readVersion(const HttpAnswer& answer) { return ForceUpdateModel::fromJson(answer.data.at("data").at("windows")); }

class RaisingCallTest : public ::testing::Test {
protected:
    void SetUp() override { server.reset(); }

    Outcome<ForceUpdateModel> checkVersion()
    {
        HttpRequest request;
        request.path = QStringLiteral("check_version");
        request.setHeader("Api-Key", testing::testApiKey);
        request.setHeader("Accept", "application/json");
        std::optional<Outcome<ForceUpdateModel>> outcome;
        sendRaisingCall<ForceUpdateModel>(DioHandler::shared().clientWithoutSession(), request, versionLines, readVersion,
                                          [&](Outcome<ForceUpdateModel> result) { outcome = std::move(result); });
        // If the completion never arrives, this EXPECT fails the test, and the failure(nullptr)
        // fallback below still gives the caller an outcome to return.
        EXPECT_TRUE(testing::waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Outcome<ForceUpdateModel>::failure(nullptr));
    }

    testing::FakeStores stores;
    fake::FakeServer& server = testing::sharedTestServer();
};

TEST_F(RaisingCallTest, Status200WithABodyIsDecodedWithoutTheSession)
{
    // A token is stored so that the test shows the session-less client leaves Authorization out,
    // rather than there simply being no token to send.
    LocalSfStorage().setAccessToken(QStringLiteral("token-1"));
    // No answer is queued, so this relies on the fake server's own check_version answer, which
    // decodes to {"2.0.4", false}.
    EXPECT_EQ(checkVersion().value(), (ForceUpdateModel{"2.0.4", false}));
    const auto requests = server.requests("GET", "check_version");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
}

struct RaisingCase {
    const char* name;
    FakeAnswer answer;
    const char* logLine;  // nullptr: nothing logged
    const char* errorText;
};

TEST_F(RaisingCallTest, OtherAnswersRaise)
{
    const RaisingCase cases[] = {
        {"200 without a body", {200, "", "text/plain"},
         "Fetch force update windows version error  from server API Response: 200 with body ()",
         "Something went wrong, please try again"},
        {"204", {204, ""}, "Error in fetching windows force update state from server", "Something went wrong, please try again"},
        {"500 passes the client's failure on", {500, R"({"message":"Boom"})"}, nullptr, "The server answered with status 500"},
        {"entry without force_update", {200, R"({"data":{"windows":{"version":"2.0.5"}}})"}, nullptr,
         "The required member \"force_update\" is missing"},
    };
    // Each case gets its own LogCapture, so only the lines from that one call are compared.
    for (const auto& raisingCase : cases) {
        SCOPED_TRACE(raisingCase.name);
        testing::LogCapture log;
        server.enqueueAnswer("GET", "check_version", raisingCase.answer);

        const auto outcome = checkVersion();

        ASSERT_FALSE(outcome.hasValue());
        try {
            // value() rethrows the stored error; only an AppError has its message compared.
            outcome.value();
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(raisingCase.errorText));
        }
        // A null logLine means the call must log nothing at all. Otherwise exactly that one line
        // is expected.
        if (raisingCase.logLine)
            EXPECT_THAT(log.allLines(), ::testing::ElementsAre(raisingCase.logLine));
        else
            EXPECT_TRUE(log.allLines().isEmpty());
    }
}

}  // namespace
}  // namespace tavrinex
