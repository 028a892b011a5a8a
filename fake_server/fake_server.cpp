#include "fake_server.h"

#include "routes.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace tavrinex::fake {
namespace {

const std::string apiPrefix = "/api/v2/";

bool equalsIgnoringCase(const std::string& left, const std::string& right)
{
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string routeKey(const std::string& method, const std::string& path) { return method + " " + path; }

std::vector<std::string> segments(const std::string& text)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '/')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// A route key whose path segments may be ":name" placeholders, each matching one segment.
bool keyMatches(const std::string& pattern, const std::string& key)
{
    const auto patternParts = segments(pattern);
    const auto keyParts = segments(key);
    if (patternParts.size() != keyParts.size())
        return false;
    for (std::size_t i = 0; i < keyParts.size(); ++i) {
        if (patternParts[i] != keyParts[i] && patternParts[i].rfind(':', 0) != 0)
            return false;
    }
    return true;
}

RecordedRequest record(const httplib::Request& request)
{
    RecordedRequest recorded{request.method, request.target, {}, request.body};
    for (const auto& [name, value] : request.headers)
        recorded.headers.emplace_back(name, value);
    return recorded;
}

// The route of that key: the one named exactly, else the first whose placeholders match.
template <typename Routes>
auto* findRoute(Routes& routes, const std::string& key)
{
    if (const auto exact = routes.find(key); exact != routes.end())
        return &exact->second;
    for (auto& [pattern, route] : routes) {
        if (keyMatches(pattern, key))
            return &route;
    }
    return static_cast<decltype(&routes.begin()->second)>(nullptr);
}

}  // namespace

std::optional<std::string> RecordedRequest::header(const std::string& name) const
{
    for (const auto& [headerName, value] : headers) {
        if (equalsIgnoringCase(headerName, name))
            return value;
    }
    return std::nullopt;
}

FakeServer::FakeServer(std::string apiKey, int port) : apiKey_(std::move(apiKey)), server_(std::make_unique<httplib::Server>())
{
    for (auto& [key, usual] : usualAnswers())
        routes_[key].usual = usual;

    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.path.rfind(apiPrefix, 0) == 0 ? request.path.substr(apiPrefix.size()) : request.path;
        const FakeAnswer reply = answer(request.method, path, record(request));
        response.status = reply.status;
        // cpp-httplib leaves the body of a GET unread; the connection must not serve another request.
        if (request.method == "GET" && request.get_header_value_count("Content-Length") > 0)
            response.set_header("Connection", "close");
        if (!reply.body.empty() || reply.contentType != "application/json")
            response.set_content(reply.body, reply.contentType);
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    server_->Put(".*", handle);
    server_->Patch(".*", handle);
    server_->Delete(".*", handle);

    // Bound and listening before the constructor returns, so no request can arrive too early.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0)
        throw std::runtime_error("The fake server cannot listen on 127.0.0.1");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // `stop` only ends a server that has started its loop.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeServer::~FakeServer()
{
    stop();
    wait();
}

std::string FakeServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

FakeAnswer FakeServer::answer(const std::string& method, const std::string& path, RecordedRequest request)
{
    std::lock_guard lock(mutex_);
    auto* found = findRoute(routes_, routeKey(method, path));
    if (found == nullptr)
        return {404, R"({"message":"Not found"})"};
    Route& route = *found;
    const bool keyMatches = request.header("Api-Key") == apiKey_;
    route.received.push_back(std::move(request));
    if (!keyMatches)
        return {403, R"({"message":"Invalid Api-Key"})"};
    if (route.queued.empty())
        return route.usual;
    FakeAnswer next = std::move(route.queued.front());
    route.queued.pop_front();
    return next;
}

void FakeServer::enqueueAnswer(const std::string& method, const std::string& path, FakeAnswer answer)
{
    std::lock_guard lock(mutex_);
    const std::string key = routeKey(method, path);
    auto* route = findRoute(routes_, key);
    (route != nullptr ? *route : routes_[key]).queued.push_back(std::move(answer));
}

std::vector<RecordedRequest> FakeServer::requests(const std::string& method, const std::string& path) const
{
    std::lock_guard lock(mutex_);
    const auto* found = findRoute(routes_, routeKey(method, path));
    return found == nullptr ? std::vector<RecordedRequest>{} : found->received;
}

void FakeServer::reset()
{
    std::lock_guard lock(mutex_);
    for (auto& [key, route] : routes_) {
        route.queued.clear();
        route.received.clear();
    }
}

void FakeServer::stop() { server_->stop(); }

void FakeServer::wait()
{
    if (listener_.joinable())
        listener_.join();
}

}  // namespace tavrinex::fake
