/*
 * Tests sendStandardCall and the HttpClient beneath it against the shared fake server. A 200
 * answer goes through the reader into a success, other statuses and bodies map to
 * APIFailedResponse values with code 400, and connection problems map to "Please connect to
 * internet" with 404. It also checks the headers each request carries, JSON as the default content
 * type, the API key check, and that log lines leave out the key, the token and the PIN. The free
 * call() helper sends the request and spins the event loop until the completion fires, so each
 * test reads its outcome synchronously.
 */
#include "core/util/http/standard_call.h"

#include "core/util/http/dio_handler.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/format_error.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/log_capture.h"
#include "support/stalling_server.h"
#include "support/test_server.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using fake::FakeAnswer;
using testing::sharedTestServer;

HttpRequest versionRequest()
{
    HttpRequest request;
    request.path = QStringLiteral("check_version");
    request.setHeader("Api-Key", testing::testApiKey);
    request.setHeader("Accept", "application/json");
    return request;
}

// The default reader: the whole decoded body becomes the success value.
std::any wholeBody(const HttpAnswer& answer) { return answer.data; }

// Sends the request as a standard call and waits for its outcome.
Outcome<APIResponse> call(HttpClient& client, HttpRequest request, ResultReader read = wholeBody)
{
    std::optional<Outcome<APIResponse>> outcome;
    sendStandardCall(client, std::move(request), std::move(read), [&](Outcome<APIResponse> result) { outcome = std::move(result); });
    EXPECT_TRUE(testing::waitUntil([&] { return outcome.has_value(); }));
    // If the wait times out, the failed EXPECT already marks the test, and failure(nullptr) still
    // gives the caller something to return.
    return outcome.value_or(Outcome<APIResponse>::failure(nullptr));
}

class StandardCallTest : public ::testing::Test {
protected:
    void SetUp() override { server.reset(); }

    testing::FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    // The shared handler's main client, which attaches the bearer token on each request (see
    // EveryRequestCarriesTheBearerTokenOrNull).
    HttpClient& client = DioHandler::shared().httpClient();
};

TEST_F(StandardCallTest, Status200GivesTheReadersResult)
{
    server.enqueueAnswer("GET", "check_version", {200, R"({"data":{"n":1}})"});
    // The reader's return value becomes the success payload. Here it picks data.n, so the success
    // holds the int 1.
    const auto outcome = call(client, versionRequest(), [](const HttpAnswer& answer) -> std::any { return answer.data["data"]["n"].get<int>(); });
    ASSERT_TRUE(outcome.value().success());
    EXPECT_EQ(*outcome.value().success()->as<int>(), 1);
}

struct LadderCase {
    const char* name;
    FakeAnswer answer;
    APIFailedResponse expected;
};

TEST_F(StandardCallTest, AnswersOtherThan200BecomeFailures)
{
    // The message is taken from a JSON message member when that member is a string. A null member,
    // JSON sent as text/plain, an empty 500 body and malformed JSON all give the fallback text. A
    // text/plain 201 body is used as the message as it stands, and an empty 204 gives no message
    // at all. Every case carries code 400.
    const LadderCase cases[] = {
        {"500 with a message", {500, R"({"message":"Boom"})"}, {"Boom", 400}},
        {"500 with a null message", {500, R"({"message":null})"}, {"Something Went Wrong,Please try again", 400}},
        {"500 as plain text", {500, R"({"message":"Boom"})", "text/plain"}, {"Something Went Wrong,Please try again", 400}},
        {"500 without a body", {500, ""}, {"Something Went Wrong,Please try again", 400}},
        {"422 with a message", {422, R"({"message":"Name taken"})"}, {"Name taken", 400}},
        {"201 with text", {201, "Created", "text/plain"}, {"Created", 400}},
        {"204 without a body", {204, ""}, {std::nullopt, 400}},
        {"200 with malformed JSON", {200, "{oops"}, {"Something Went Wrong,Please try again", 400}},
    };
    for (const auto& ladderCase : cases) {
        SCOPED_TRACE(ladderCase.name);
        server.enqueueAnswer("GET", "check_version", ladderCase.answer);
        const auto outcome = call(client, versionRequest());
        // These failures arrive as values inside the outcome, not as thrown errors.
        ASSERT_TRUE(outcome.hasValue());
        ASSERT_NE(outcome.value().failure(), nullptr);
        EXPECT_EQ(*outcome.value().failure(), ladderCase.expected);
    }
}

TEST_F(StandardCallTest, UnreachableServerAsksForAConnection)
{
    // The server exists only to supply an address and is destroyed before the send, so its port
    // refuses the connection.
    auto stopped = std::make_unique<fake::FakeServer>(testing::testApiKey);
    HttpClient unreachable(testing::settingsFor(*stopped));
    stopped.reset();

    const auto outcome = call(unreachable, versionRequest());
    EXPECT_EQ(*outcome.value().failure(), (APIFailedResponse{"Please connect to internet", 404}));
}

TEST_F(StandardCallTest, AServerThatFallsSilentAsksForAConnectionOnceTheStallLimitPasses)
{
    // Two ways a server can fall silent: accepting without sending anything, or promising 20 body
    // bytes in Content-Length and sending only 4.
    const std::pair<const char*, QByteArray> cases[] = {
        {"accepts and never answers", {}},
        {"stops inside the body", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 20\r\n\r\n{\"da"},
    };
    for (const auto& [name, sent] : cases) {
        SCOPED_TRACE(name);
        testing::StallingServer silent(sent);
        HttpClient stalled({silent.address(), QString::fromLatin1(testing::testApiKey)});
        // A 200 ms stall limit keeps the test short. Both cases must end as the no-connection
        // failure rather than hang.
        stalled.setStallLimit(std::chrono::milliseconds(200));

        const auto outcome = call(stalled, versionRequest());
        EXPECT_EQ(*outcome.value().failure(), (APIFailedResponse{"Please connect to internet", 404}));
    }
}

TEST_F(StandardCallTest, OnlyAHostThatCannotBeReachedCountsAsNoNetwork)
{
    auto stopped = std::make_unique<fake::FakeServer>(testing::testApiKey);
    const QUrl refused(QString::fromStdString(stopped->baseUrl()));
    stopped.reset();
    // A host under .invalid cannot be resolved and counts as unreachable. A refused port is still
    // a ConnectionError, but not networkUnreachable.
    const std::pair<QUrl, bool> cases[] = {
        {QUrl("https://tavrinex-server.invalid"), true},
        {refused, false},
    };
    for (const auto& [address, unreachable] : cases) {
        SCOPED_TRACE(address.toString().toStdString());
        HttpClient offline({address, QString::fromLatin1(testing::testApiKey)});
        std::optional<Outcome<HttpAnswer>> outcome;
        // Uses send() directly so the raw HttpClientFailure can be inspected before it is mapped
        // to an APIFailedResponse.
        offline.send(versionRequest(), [&](Outcome<HttpAnswer> answer) { outcome = std::move(answer); });
        ASSERT_TRUE(testing::waitUntil([&] { return outcome.has_value(); }));
        try {
            outcome->value();
            // Reached only if value() did not throw.
            ADD_FAILURE() << "the request did not fail";
        } catch (const HttpClientFailure& failure) {
            EXPECT_EQ(failure.kind(), HttpClientFailure::Kind::ConnectionError);
            EXPECT_EQ(failure.networkUnreachable(), unreachable);
        }
    }
}

TEST_F(StandardCallTest, ReaderErrorsAreFormatFailuresOrReachTheCaller)
{
    const auto formatOutcome = call(client, versionRequest(), [](const HttpAnswer&) -> std::any {
        throw FormatError(QStringLiteral("bad date"));
    });
    // A FormatError thrown by the reader becomes the failure value {"Invalid Format", 400}. Any
    // other AppError is kept as an error outcome that value() rethrows.
    EXPECT_EQ(*formatOutcome.value().failure(), (APIFailedResponse{"Invalid Format", 400}));

    const auto missingMember = call(client, versionRequest(), [](const HttpAnswer&) -> std::any {
        throw AppError(QStringLiteral("no data"));
    });
    EXPECT_FALSE(missingMember.hasValue());
    EXPECT_THROW(missingMember.value(), AppError);
}

TEST_F(StandardCallTest, EveryRequestCarriesTheBearerTokenOrNull)
{
    call(client, versionRequest());
    LocalSfStorage().setAccessToken(QStringLiteral("token-1"));
    call(client, versionRequest());

    const auto requests = server.requests("GET", "check_version");
    ASSERT_EQ(requests.size(), 2U);
    // Before any token is stored, the header reads "Bearer null". The path is sent under /api/v2/,
    // and the Api-Key header is passed through as set.
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer null");
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer token-1");
    EXPECT_EQ(requests[1].header("Api-Key"), testing::testApiKey);
    EXPECT_EQ(requests[1].target, "/api/v2/check_version");
}

TEST_F(StandardCallTest, BodyWithoutContentTypeGoesOutAsJson)
{
    HttpRequest request = versionRequest();
    request.method = "POST";
    request.body = R"({"b":1,"a":2})";
    server.enqueueAnswer("POST", "check_version", {200, "{}"});
    call(client, request);

    const auto requests = server.requests("POST", "check_version");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    // The body keeps its member order, b before a, so it is sent exactly as given; only the
    // missing Content-Type is filled in with JSON.
    EXPECT_EQ(requests[0].body, R"({"b":1,"a":2})");
}

TEST_F(StandardCallTest, WrongApiKeyIsRefused)
{
    HttpRequest request = versionRequest();
    // Any key other than the test key is refused with a failure value rather than an error.
    request.setHeader("Api-Key", "ffffffffffffffffffffffffffffffff");
    EXPECT_EQ(*call(client, request).value().failure(), (APIFailedResponse{"Invalid Api-Key", 400}));
}

TEST_F(StandardCallTest, NoLogLineCarriesTheKeyTokenOrPin)
{
    testing::LogCapture log;
    LocalSfStorage storage;
    storage.createUserSession(nlohmann::ordered_json::parse(R"({"data":{"user":{"id":1,"pin":"4711"}}})"));
    storage.setAccessToken(QStringLiteral("secret-token"));
    server.enqueueAnswer("GET", "check_version", {500, R"({"message":"Boom"})"});
    call(client, versionRequest());
    QTemporaryDir support;
    // The variables point load() at a temporary directory with a key but no address. They are
    // removed afterwards so that other tests see the environment unchanged.
    qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
    qputenv("TAVRINEX_API_KEY", testing::testApiKey);
    ServerSettings::load();  // warns: the address is missing
    qunsetenv("TAVRINEX_API_KEY");
    qunsetenv("TAVRINEX_SUPPORT_DIR");
    // Reading the user object and ending the session run more code that may log; those lines are
    // checked too.
    storage.getUserObject();
    storage.terminateUserSession();

    // Guards against passing only because nothing was logged.
    ASSERT_FALSE(log.allLines().isEmpty());
    for (const QString& line : log.allLines()) {
        for (const char* secret : {testing::testApiKey, "secret-token", "4711"})
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
    }
}

TEST(APIFailedResponseTest, JsonHasMessageThenCode)
{
    // toJson writes errorMessage before errorCode, and writes a missing message as null rather
    // than leaving the member out.
    EXPECT_EQ(APIFailedResponse({"Boom", 400}).toJson().dump(), R"({"errorMessage":"Boom","errorCode":400})");
    EXPECT_EQ(APIFailedResponse({std::nullopt, 400}).toJson().dump(), R"({"errorMessage":null,"errorCode":400})");
}

}  // namespace
}  // namespace tavrinex
