/*
 * Routes the fake server's HTTP requests. The listener hands each request to answer, which strips
 * the API prefix and looks up the route by exact "METHOD path" key or by ':' placeholder pieces.
 * It then checks the key, records the request, and returns a queued answer or the route's usual
 * one. One mutex guards the route map, and every public call, responder and reset step runs under
 * it.
 */
#include "fake_server.h"

#include "certificate_routes.h"
#include "http_listener.h"
#include "routes.h"
#include "sample_account.h"
#include "sample_complaints.h"
#include "sample_notifications.h"
#include "sample_progress.h"
#include "sample_course_routes.h"

#include <algorithm>
#include <cctype>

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

// Splits at every '/' and keeps empty pieces, so "GET complaints/7" gives {"GET complaints", "7"}
// and "GET /media/x" gives {"GET ", "media", "x"}; the method stays in the first piece.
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
    // The piece counts must agree, so "GET complaints/:id" matches "GET complaints/7" but not "GET
    // complaints/7/notes"; a piece starting with ':' matches any piece, even an empty one.
    for (std::size_t i = 0; i < keyParts.size(); ++i) {
        if (patternParts[i] != keyParts[i] && patternParts[i].rfind(':', 0) != 0)
            return false;
    }
    return true;
}

// The route of that key: the one named exactly, else the first whose placeholders match.
template <typename Routes>
auto* findRoute(Routes& routes, const std::string& key)
{
    if (const auto exact = routes.find(key); exact != routes.end())
        return &exact->second;
    // The map iterates in key order, so among several matching patterns the lexicographically
    // smallest key wins.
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

FakeServer::FakeServer(std::string apiKey, int port) : apiKey_(std::move(apiKey))
{
    for (auto& [key, usual] : usualAnswers())
        routes_[key].usual = [usual](const RecordedRequest&) { return usual; };
    const SignedInLearner signedIn = addSampleAccountRoutes(*this);
    addSampleComplaintRoutes(*this);
    addSampleNotificationRoutes(*this);
    addSampleProgressRoutes(*this, sampleCourseFolder(), signedIn);
    addSampleCourseRoutes(*this, sampleCourseFolder());
    addCertificateRoutes(*this);

    // Accepting before the constructor returns, so no request can arrive too early.
    listener_ = std::make_unique<HttpListener>(port, [this](const RecordedRequest& request, const std::string& path) {
        // "/api/v2/check_version" becomes "check_version"; any other path keeps its leading slash,
        // the form addRoute names it with.
        return answer(request.method, path.rfind(apiPrefix, 0) == 0 ? path.substr(apiPrefix.size()) : path, request);
    });
}

FakeServer::~FakeServer()
{
    stop();
    wait();
}

int FakeServer::port() const { return listener_->port(); }

std::string FakeServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()); }

FakeAnswer FakeServer::answer(const std::string& method, const std::string& path, const RecordedRequest& request)
{
    // The lock also covers the responders, so a responder that calls one of this server's locking
    // methods would block on this same mutex.
    std::lock_guard lock(mutex_);
    auto* found = findRoute(routes_, routeKey(method, path));
    if (found == nullptr)
        return {404, R"({"message":"Not found"})"};
    Route& route = *found;
    const bool keyMatches = !route.needsApiKey || request.header("Api-Key") == apiKey_;
    // The request is recorded before the key check, so requests also lists the ones refused with
    // 403.
    route.received.push_back(request);
    if (!keyMatches)
        return {403, R"({"message":"Invalid Api-Key"})"};
    if (route.queued.empty())
        return route.usual ? route.usual(request) : FakeAnswer{};
    FakeAnswer next = std::move(route.queued.front());
    route.queued.pop_front();
    // Here the usual responder runs only for its effects; its answer is dropped in favour of the
    // queued one.
    if (next.afterUsualWork && route.usual)
        route.usual(request);
    return next;
}

void FakeServer::addRoute(const std::string& method, const std::string& path, Responder usual, bool needsApiKey)
{
    std::lock_guard lock(mutex_);
    // operator[] creates a missing route; replacing an existing one keeps its queued answers and
    // recorded requests.
    Route& route = routes_[routeKey(method, path)];
    route.usual = std::move(usual);
    route.needsApiKey = needsApiKey;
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
    // A copy taken under the lock, so the caller can read it while new requests keep arriving.
    return found == nullptr ? std::vector<RecordedRequest>{} : found->received;
}

void FakeServer::reset()
{
    std::lock_guard lock(mutex_);
    for (auto& [key, route] : routes_) {
        route.queued.clear();
        route.received.clear();
    }
    for (const auto& step : resetSteps_)
        step();
}

void FakeServer::addResetStep(std::function<void()> step)
{
    std::lock_guard lock(mutex_);
    resetSteps_.push_back(std::move(step));
}

void FakeServer::stop() { listener_->stop(); }

void FakeServer::wait() { listener_->wait(); }

}  // namespace tavrinex::fake
