#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace tavrinex::fake {

// What a route answers.
struct FakeAnswer {
    int status = 200;
    std::string body;  // empty for a GET: the server does not read its body (see Content-Length)
    std::string contentType = "application/json";
};

// What one request carried.
struct RecordedRequest {
    std::string method;
    std::string target;  // path and query exactly as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name (compared without case).
    std::optional<std::string> header(const std::string& name) const;
};

// A stand-in for the server: real HTTP on 127.0.0.1 and a port of its own, serving the routes
// under "/api/v2/" that the application calls. Every request must carry the API key in
// "Api-Key" (else 403). Tests queue the next answers of a route and read what each request
// carried. Thread-safe; listens from construction until `stop` or destruction.
class FakeServer {
public:
    explicit FakeServer(std::string apiKey, int port = 0);
    ~FakeServer();

    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;

    // Routes are named by method and path under "/api/v2/": ("GET", "check_version"). A path
    // segment ":id" of a known route stands for any one segment ("complaints/:id"); a route
    // named exactly wins over it.
    // Queued answers are used once each, in order; then the route's usual answer returns. A path
    // that a placeholder route reaches queues on that route.
    // Queuing on a path the server does not know adds it, answering 200 with no body after.
    void enqueueAnswer(const std::string& method, const std::string& path, FakeAnswer answer);
    // What the route that this path reaches received (all requests of a placeholder route).
    std::vector<RecordedRequest> requests(const std::string& method, const std::string& path) const;
    // Forgets queued answers and recorded requests.
    void reset();

    void stop();
    // Blocks until the server stops.
    void wait();

private:
    struct Route {
        FakeAnswer usual;
        std::deque<FakeAnswer> queued;
        std::vector<RecordedRequest> received;
    };

    FakeAnswer answer(const std::string& method, const std::string& path, RecordedRequest request);

    std::string apiKey_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread listener_;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
};

}  // namespace tavrinex::fake
