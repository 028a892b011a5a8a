// The bounds of a request besides the stall limit, against servers on this machine that trickle
// or overflow, kept on virtual time.
#include "core/util/http/http_client.h"

#include "platform/error_text.h"
#include "support/event_loop_wait.h"
#include "support/flooding_server.h"
#include "support/stalling_server.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;

QByteArray jsonHead(qint64 length)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(length) +
           "\r\n\r\n";
}

// Lets the network run for a moment, so what the server sent at once has come.
void letBytesArrive() { testing::waitUntil([] { return false; }, 300ms); }

class HttpClientBoundsTest : public ::testing::Test {
protected:
    void send(const testing::StallingServer& server, HttpRequest request)
    {
        client = std::make_unique<HttpClient>(ServerSettings{server.address(), QString::fromLatin1(testing::testApiKey)},
                                              HttpClient::RequestStep(), scheduler);
        request.path = QStringLiteral("dictionary/lessons");
        client->send(std::move(request), [this](Outcome<HttpAnswer> answer) { outcome = std::move(answer); });
        letBytesArrive();
    }

    // Advances the virtual time and lets the client see it.
    void advance(std::chrono::milliseconds by)
    {
        scheduler.advance(by.count());
        testing::waitUntil([this] { return outcome.has_value(); }, 100ms);
    }

    // The message of the connection error the request ended with; none when it has not ended so.
    std::optional<QString> connectionError()
    {
        if (!outcome || outcome->hasValue())
            return std::nullopt;
        try {
            std::rethrow_exception(outcome->error());
        } catch (const HttpClientFailure& failure) {
            if (failure.kind() == HttpClientFailure::Kind::ConnectionError)
                return failure.message();
        }
        return std::nullopt;
    }

    testing::VirtualScheduler scheduler;
    std::unique_ptr<HttpClient> client;
    std::optional<Outcome<HttpAnswer>> outcome;
};

TEST_F(HttpClientBoundsTest, AnAnswerThatTricklesFailsOnceItsWholeTimeHasPassed)
{
    // A byte every 50 ms: never silent for the stall limit.
    testing::StallingServer trickling(jsonHead(1000), QByteArray(1000, ' '), 50ms);
    HttpRequest small;
    EXPECT_EQ(small.bounds.timeLimit, kSmallAnswerTimeLimit);
    send(trickling, small);

    advance(kSmallAnswerTimeLimit - 1ms);
    EXPECT_FALSE(outcome.has_value());
    advance(1ms);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(connectionError().has_value()) << errorText(outcome->error()).toStdString();
}

TEST_F(HttpClientBoundsTest, ABodyPastItsByteLimitFailsAndLeavesNoFileBehind)
{
    QTemporaryDir temporary;
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    const QByteArray body = "[" + QByteArray(4998, ' ') + "]";
    const struct {
        bool keepsBodyInFile;
        qint64 limit;
        bool succeeds;
    } cases[] = {{true, 4999, false}, {true, 5000, true}, {false, 4999, false}, {false, 5000, true}};
    for (const auto& bounded : cases) {
        SCOPED_TRACE(std::to_string(bounded.limit) + (bounded.keepsBodyInFile ? " in a file" : " in memory"));
        testing::StallingServer overflowing(jsonHead(body.size()) + body);
        HttpRequest request;
        request.keepsBodyInFile = bounded.keepsBodyInFile;
        request.bounds.byteLimit = bounded.limit;
        send(overflowing, request);

        ASSERT_TRUE(testing::waitUntil([this] { return outcome.has_value(); }));
        EXPECT_EQ(outcome->hasValue(), bounded.succeeds);
        EXPECT_EQ(connectionError().has_value(), !bounded.succeeds);
        outcome.reset();
        EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    }
    qputenv("TMPDIR", oldTemporary);
}

TEST_F(HttpClientBoundsTest, ATransferThatAsksForSteadyProgressFailsAfterAMinuteThatBringsTooLittle)
{
    // Enough for the first minute, then nothing (the stall limit, in real time, never passes here).
    testing::StallingServer stopping(jsonHead(4 * kLeastProgressPerWindow) + QByteArray(kLeastProgressPerWindow, ' '));
    HttpRequest request;
    request.keepsBodyInFile = true;
    request.bounds = {std::nullopt, std::nullopt, true};
    send(stopping, request);

    advance(kProgressWindow);
    EXPECT_FALSE(outcome.has_value());
    advance(kProgressWindow);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(connectionError().has_value()) << errorText(outcome->error()).toStdString();
}

TEST_F(HttpClientBoundsTest, ABodyKeptInAFileIsReadFromTheNetworkNoFasterThanItIsStored)
{
    // The network reads on a thread of its own: were it to read ahead of the thread that stores
    // the body, a fast server would fill memory with what is not stored yet.
    const qint64 length = qint64(128) << 20;
    testing::FloodingServer flooding(jsonHead(length), length);
    client = std::make_unique<HttpClient>(ServerSettings{flooding.address(), QString::fromLatin1(testing::testApiKey)},
                                          HttpClient::RequestStep(), scheduler);
    HttpRequest request;
    request.path = QStringLiteral("dictionary/lessons");
    request.keepsBodyInFile = true;
    client->send(std::move(request), [this](Outcome<HttpAnswer> answer) { outcome = std::move(answer); });
    ASSERT_TRUE(testing::waitUntil([&flooding] { return flooding.taken() > 0; }));

    // This thread busy, as while it writes a large piece to disk.
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(flooding.taken(), length / 4);
    client.reset();
}

}  // namespace
}  // namespace tavrinex
