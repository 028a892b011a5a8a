#include "core/util/http/http_client.h"

#include "platform/error_text.h"
#include "support/event_loop_wait.h"
#include "support/test_server.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tavrinex {
namespace {

// The client's outcome of the request to a server listening on this machine; none when it never
// completes.
std::optional<Outcome<HttpAnswer>> outcomeFrom(const QTcpServer& listener, const HttpRequest& request)
{
    HttpClient client({QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort())),
                       QString::fromLatin1(testing::testApiKey)});
    std::optional<Outcome<HttpAnswer>> outcome;
    client.send(request, [&](Outcome<HttpAnswer> answer) { outcome = std::move(answer); });
    testing::waitUntil([&] { return outcome.has_value(); });
    return outcome;
}

TEST(HttpClientTest, AGetRequestCarriesItsBody)
{
    const QByteArray body = R"({"user":{"name":"Asha"}})";
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QByteArray received;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = listener.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&received, &body, socket] {
            received += socket->readAll();
            if (received.endsWith(body)) {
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
    EXPECT_TRUE(received.startsWith("GET /api/v2/user/unique_username HTTP/1.1\r\n")) << received.toStdString();
    EXPECT_TRUE(received.endsWith("\r\n\r\n" + body)) << received.toStdString();
}

// A body of megabytes reaches the client in many pieces: it is delivered whole, decoded, or
// only checked when the request leaves it undecoded.
TEST(HttpClientTest, ALargeBodyArrivesWhole)
{
    QByteArray body = R"({"lessons":[)";
    const int lessons = 20000;
    for (int i = 0; i < lessons; ++i)
        body += (i ? "," : "") + QByteArray(R"({"id":)") + QByteArray::number(i) + R"(,"name":")" + QByteArray(40, 'a') + "\"}";
    body += "]}";
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = listener.nextPendingConnection();
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, [&body, socket, request] {
            *request += socket->readAll();
            if (!request->endsWith("\r\n\r\n"))
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });

    for (const bool decodesJson : {true, false}) {
        SCOPED_TRACE(decodesJson);
        HttpRequest request;
        request.path = QStringLiteral("dictionary/lessons");
        request.decodesJson = decodesJson;

        const auto outcome = outcomeFrom(listener, request);

        ASSERT_TRUE(outcome.has_value());
        ASSERT_TRUE(outcome->hasValue()) << errorText(outcome->error()).toStdString();
        EXPECT_TRUE(outcome->value().body == body);
        if (decodesJson)
            EXPECT_EQ(outcome->value().data["lessons"].size(), std::size_t(lessons));
        else
            EXPECT_TRUE(outcome->value().data.is_null());
    }
}

}  // namespace
}  // namespace tavrinex
