#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace tavrinex::testing {

// A server that accepts every connection, sends `atOnce`, then `byteByByte` one byte every
// `pace`, and then falls silent, holding the connection open. With nothing to send it accepts
// and never answers. The connections go with it. It listens on `port`, or on a free one.
class StallingServer {
public:
    explicit StallingServer(QByteArray atOnce = {}, QByteArray byteByByte = {},
                            std::chrono::milliseconds pace = std::chrono::milliseconds(100), quint16 port = 0)
    {
        listener_.listen(QHostAddress::LocalHost, port);
        QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this, atOnce, byteByByte, pace] {
            while (QTcpSocket* socket = listener_.nextPendingConnection()) {
                socket->write(atOnce);
                auto* dribble = new QTimer(socket);
                QObject::connect(dribble, &QTimer::timeout, socket, [socket, dribble, byteByByte, sent = 0]() mutable {
                    if (sent == byteByByte.size()) {
                        dribble->stop();
                        return;
                    }
                    socket->write(byteByByte.mid(sent++, 1));
                });
                dribble->start(pace);
            }
        });
    }

    // The server's origin, followed by `path` when one is given.
    QUrl address(const QString& path = QString()) const
    {
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(listener_.serverPort());
        return QUrl(path.isEmpty() ? origin : origin + QLatin1Char('/') + path);
    }

private:
    QTcpServer listener_;
};

}  // namespace tavrinex::testing
