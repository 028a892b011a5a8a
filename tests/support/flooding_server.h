#pragma once

#include <QByteArray>
#include <QUrl>

#include <atomic>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrinex::testing {

// Offers one connection a body of `length` bytes as fast as the client takes it, from a thread of
// its own, and counts what the client has taken so far.
class FloodingServer {
public:
    // head: the answer's status line and headers, up to the empty line.
    FloodingServer(QByteArray head, qint64 length)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        sender_ = std::thread([this, head = std::move(head), length] { serve(head, length); });
    }

    ~FloodingServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        if (const int connection = connection_.exchange(-1); connection >= 0)
            ::shutdown(connection, SHUT_RDWR);
        sender_.join();
        ::close(listener_);
    }

    QUrl address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }
    qint64 taken() const { return taken_; }

private:
    void serve(const QByteArray& head, qint64 length)
    {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            return;
        connection_ = connection;
        char request[4096];
        (void)::recv(connection, request, sizeof request, 0);
        const QByteArray piece(1 << 16, ' ');
        bool open = ::send(connection, head.constData(), std::size_t(head.size()), MSG_NOSIGNAL) == head.size();
        while (open && taken_ < length) {
            const ssize_t sent = ::send(connection, piece.constData(), std::size_t(piece.size()), MSG_NOSIGNAL);
            open = sent > 0;
            if (open)
                taken_ += sent;
        }
        if (connection_.exchange(-1) >= 0)
            ::shutdown(connection, SHUT_RDWR);
        ::close(connection);
    }

    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<int> connection_{-1};
    std::atomic<qint64> taken_{0};
    std::thread sender_;
};

}  // namespace tavrinex::testing
