#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrinex::fake {

class HttpListener;

// What a route answers.
struct FakeAnswer {
    int status = 200;
    std::string body;  // empty for a GET: the server does not read its body (see Content-Length)
    std::string contentType = "application/json";
    // A queued answer that comes after the route's usual work: a server that did what was asked
    // and then failed to say so.
    bool afterUsualWork = false;
    // When set, the body is this file's content instead, sent piece by piece as it is read: a
    // large course starts going out at once and is never held whole (404 when it cannot be read).
    std::string bodyFile = {};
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

// Builds a route's answer from the request it got.
using Responder = std::function<FakeAnswer(const RecordedRequest&)>;

// A stand-in for the server: real HTTP on 127.0.0.1 and a port of its own, serving the routes
// under "/api/v2/" that the application calls. Every request must carry the API key in
// "Api-Key" (else 403), except the routes added without it. It also serves the sample course
// (sample_course_routes.h). Tests queue the next answers of a route and read what each request
// carried, headers in the order sent. Thread-safe; listens from construction until `stop` or
// destruction.
class FakeServer {
public:
    explicit FakeServer(std::string apiKey, int port = 0);
    ~FakeServer();

    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int port() const;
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
    // Adds or replaces a route whose usual answer is made per request. A path outside "/api/v2/"
    // is named with its leading slash ("/media/x.zip").
    void addRoute(const std::string& method, const std::string& path, Responder usual, bool needsApiKey = true);

    // A step `reset` runs too (a route's own state back to its start); runs under the
    // server's lock, like the routes.
    void addResetStep(std::function<void()> step);

    // Forgets queued answers and recorded requests and runs the reset steps.
    void reset();

    void stop();
    // Blocks until the server stops.
    void wait();

private:
    struct Route {
        Responder usual;
        bool needsApiKey = true;
        std::deque<FakeAnswer> queued;
        std::vector<RecordedRequest> received;
    };

    FakeAnswer answer(const std::string& method, const std::string& path, const RecordedRequest& request);

    std::string apiKey_;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<std::function<void()>> resetSteps_;
    // Last, so it stops serving before the routes go.
    std::unique_ptr<HttpListener> listener_;
};

}  // namespace tavrinex::fake
