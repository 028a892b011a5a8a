/*
 * Runs HttpClient against QTcpServer listeners on the loopback address, which answer with HTTP/1.1
 * responses written by hand. outcomeFrom builds a client for a listener's port, sends one request
 * and runs the event loop until the callback stores an Outcome. answerEveryRequest gives a
 * listener one fixed answer for every connection. The tests check the request line and body of a
 * GET, that a large body arrives whole in memory or in a file, and that only a successful JSON
 * answer goes to a file, where checkBodyFile checks it.
 */
#include "core/util/http/http_client.h"

#include "platform/error_text.h"
#include "support/event_loop_wait.h"
#include "support/test_server.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <optional>

namespace tavrinex {
namespace {

// The client's outcome of the request to a server listening on this machine; none when it never
// completes.
std::optional<Outcome<HttpAnswer>> outcomeFrom(const QTcpServer& listener, const HttpRequest& request)
{
    // The client exists only during this call. It is built from the listener's port and the test
    // API key.
    HttpClient client({QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort())),
                       QString::fromLatin1(testing::testApiKey)});
    std::optional<Outcome<HttpAnswer>> outcome;
    // The callback writes into the local outcome by reference.
    client.send(request, [&](Outcome<HttpAnswer> answer) { outcome = std::move(answer); });
    // The result of the wait is ignored: an empty outcome is how this helper reports a request
    // that never completes.
    testing::waitUntil([&] { return outcome.has_value(); });
    return outcome;
}

// Answers each request without a body, once its headers have come, with the status line's rest,
// the content type and the body given, then closes the connection.
void answerEveryRequest(QTcpServer& listener, const QByteArray& status, const QByteArray& contentType,
                        const QByteArray& body)
{
    // The status, content type and body are captured by value, so they outlive the caller's
    // arguments. The listener is the connection's context, so the handler ends with the listener.
    QObject::connect(&listener, &QTcpServer::newConnection, &listener, [&listener, status, contentType, body] {
        QTcpSocket* socket = listener.nextPendingConnection();
        // Each connection gets its own buffer, shared with its readyRead handler, so the headers
        // can gather over several reads.
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request, status, contentType, body] {
            *request += socket->readAll();
            // The answer waits for the blank line that ends the headers. A request that carries a
            // body never ends that way, so it gets no answer.
            if (!request->endsWith("\r\n\r\n"))
                return;
            // Content-Length is taken from the body's size, and Connection: close tells the client
            // not to reuse the socket.
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + contentType +
                          "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            // disconnectFromHost closes the connection only after the queued answer has been
            // written.
            socket->disconnectFromHost();
        });
    });
}

TEST(HttpClientTest, AGetRequestCarriesItsBody)
{
    const QByteArray body = R"({"user":{"name":"Asha"}})";
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QByteArray received;
    // This server waits for the body itself. A server that answers as soon as the headers end
    // would reply before the body arrives.
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = listener.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&received, &body, socket] {
            received += socket->readAll();
            // received gathers bytes over every readyRead, and the server answers only once the
            // whole body is in.
            if (received.endsWith(body)) {
                // The answer body "{}" is two bytes, matching its Content-Length.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                              "Connection: close\r\n\r\n{}");
                socket->disconnectFromHost();
            }
        });
    });
    HttpRequest request;
    request.path = QStringLiteral("user/unique_username");
    request.body = body;

    const auto outcome = outcomeFrom(listener, request);

    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->value().status, 200);
    // The path is sent under /api/v2/, and the method stays GET even though the request has a
    // body.
    EXPECT_TRUE(received.startsWith("GET /api/v2/user/unique_username HTTP/1.1\r\n")) << received.toStdString();
    // The body comes straight after the blank line that ends the headers.
    EXPECT_TRUE(received.endsWith("\r\n\r\n" + body)) << received.toStdString();
}

// A body of megabytes reaches the client in many pieces: it is delivered whole and decoded, or
// kept whole in a file, only checked, when the request asks for that.
TEST(HttpClientTest, ALargeBodyArrivesWhole)
{
    // Each lesson takes about sixty bytes, so 20000 of them make a body of more than a megabyte.
    QByteArray body = R"({"lessons":[)";
    const int lessons = 20000;
    for (int i = 0; i < lessons; ++i)
        body += (i ? "," : "") + QByteArray(R"({"id":)") + QByteArray::number(i) + R"(,"name":")" + QByteArray(40, 'a') + "\"}";
    body += "]}";
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    // One listener serves both passes, because answerEveryRequest answers every connection.
    answerEveryRequest(listener, "200 OK", "application/json", body);

    for (const bool keepsBodyInFile : {false, true}) {
        SCOPED_TRACE(keepsBodyInFile);
        HttpRequest request;
        request.path = QStringLiteral("dictionary/lessons");
        request.keepsBodyInFile = keepsBodyInFile;

        auto outcome = outcomeFrom(listener, request);

        ASSERT_TRUE(outcome.has_value());
        ASSERT_TRUE(outcome->hasValue()) << errorText(outcome->error()).toStdString();
        const HttpAnswer& answer = outcome->value();
        if (keepsBodyInFile) {
            ASSERT_TRUE(answer.bodyFile);
            // When the body is kept in a file, neither the raw bytes nor the decoded data are in
            // memory.
            EXPECT_TRUE(answer.body.isEmpty());
            EXPECT_TRUE(answer.data.is_null());
            std::ifstream file(answer.bodyFile->path(), std::ios::binary);
            const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(stored == body.toStdString());
            const std::filesystem::path path = answer.bodyFile->path();
            // Dropping the outcome drops the answer, which is the last holder of bodyFile, so the
            // file must disappear.
            outcome.reset();
            EXPECT_FALSE(std::filesystem::exists(path)) << "the file goes with its last holder";
        } else {
            EXPECT_TRUE(answer.body == body);
            // In memory the body is decoded as well, so all 20000 lessons can be counted.
            EXPECT_EQ(answer.data["lessons"].size(), std::size_t(lessons));
        }
    }
}

// A body kept in a file fails its check when it is malformed JSON, as one in memory fails the
// request; the body of a failure or of another content type stays in memory, where its reader
// looks for it.
TEST(HttpClientTest, OnlyASuccessfulJsonBodyGoesToAFile)
{
    struct Case {
        QByteArray status;
        QByteArray contentType;
        QByteArray body;
        bool succeeds;
    };
    // A truncated document and one nested 200 deep both fail as malformed JSON. An HTML answer
    // succeeds and stays in memory. A 404 fails as a bad response, with its body kept and decoded.
    const Case cases[] = {
        {"200 OK", "application/json", R"({"lessons": [1, 2)", false},
        {"200 OK", "application/json", QByteArray(200, '[') + QByteArray(200, ']'), false},
        {"200 OK", "text/html", "<p>maintenance</p>", true},
        {"404 Not Found", "application/json", R"({"message": "no course"})", false},
    };
    for (const Case& answerCase : cases) {
        SCOPED_TRACE(answerCase.status.toStdString() + " " + answerCase.contentType.toStdString());
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        answerEveryRequest(listener, answerCase.status, answerCase.contentType, answerCase.body);
        HttpRequest request;
        request.path = QStringLiteral("dictionary/lessons");
        request.keepsBodyInFile = true;

        const auto outcome = outcomeFrom(listener, request);

        ASSERT_TRUE(outcome.has_value());
        // The error comes either from the request itself or, below, from checking the file.
        std::exception_ptr error = outcome->hasValue() ? nullptr : outcome->error();
        if (outcome->hasValue()) {
            try {
                // checkBodyFile is the step that reports malformed JSON in a stored body. An
                // answer held in memory passes it.
                checkBodyFile(outcome->value());
            } catch (...) {
                error = std::current_exception();
            }
        }
        // ASSERT stops this pass here, so the branches below never see a case whose success was
        // wrong.
        ASSERT_EQ(error == nullptr, answerCase.succeeds);
        if (answerCase.succeeds) {
            EXPECT_FALSE(outcome->value().bodyFile);
            EXPECT_TRUE(outcome->value().body == answerCase.body);
            continue;
        }
        try {
            std::rethrow_exception(error);
        } catch (const HttpClientFailure& failure) {
            // A bad response carries its answer, with the body in memory and decoded, so the
            // server's message can be read from it.
            if (failure.kind() == HttpClientFailure::Kind::BadResponse) {
                ASSERT_TRUE(failure.answer().has_value());
                EXPECT_TRUE(failure.answer()->body == answerCase.body);
                EXPECT_EQ(failure.answer()->data["message"], "no course");
            } else {
                // A malformed stored body is reported as Kind::Other, with a message that names
                // it.
                EXPECT_EQ(failure.kind(), HttpClientFailure::Kind::Other);
                EXPECT_TRUE(failure.message().contains(QStringLiteral("malformed JSON body"))) << failure.message().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace tavrinex
