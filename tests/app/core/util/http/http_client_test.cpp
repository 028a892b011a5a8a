#include "core/util/http/http_client.h"

#include "support/event_loop_wait.h"
#include "support/test_server.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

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
    HttpClient client({QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort())),
                       QString::fromLatin1(testing::testApiKey)});
    HttpRequest request;
    request.path = QStringLiteral("user/unique_username");
    request.body = body;
    std::optional<Outcome<HttpAnswer>> outcome;

    client.send(request, [&](Outcome<HttpAnswer> answer) { outcome = std::move(answer); });

    ASSERT_TRUE(testing::waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->value().status, 200);
    EXPECT_TRUE(received.startsWith("GET /api/v2/user/unique_username HTTP/1.1\r\n")) << received.toStdString();
    EXPECT_TRUE(received.endsWith("\r\n\r\n" + body)) << received.toStdString();
}

}  // namespace
}  // namespace tavrinex
