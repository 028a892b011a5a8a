#pragma once

#include "fake_server.h"

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tavrinex::fake {

// A small HTTP/1.1 server on 127.0.0.1 for the fake server. It takes a request target exactly
// as sent: the application's dictionary calls carry a second "?" in their query, which common
// server libraries refuse. Requests with a Content-Length body; answers with a Content-Length;
// connections are kept open. One thread accepts, one serves each connection.
class HttpListener {
public:
    // Gets each request and the path of its target (up to the "?", percent-decoded).
    using Handler = std::function<FakeAnswer(const RecordedRequest& request, const std::string& path)>;

    // Bound and accepting before it returns; port 0 takes a free one. Throws std::runtime_error.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int port() const { return port_; }
    // Ends accepting and every open connection; `wait` then returns.
    void stop();
    void wait();

private:
    void acceptLoop();
    void serve(int connection);

    Handler handler_;
    int listening_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    bool stopping_ = false;
    std::mutex mutex_;
    std::vector<int> connections_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

}  // namespace tavrinex::fake
