#pragma once

#include "platform/stop_request.h"

#include "core/util/http/http_message.h"
#include "core/util/http/server_settings.h"
#include "platform/outcome.h"
#include "platform/qt_scheduler.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <functional>

namespace tavrinex {

// An HTTP client on Qt Network for the UI thread: certificates verified, a status from 200 to
// 299 completes a request and any other status fails it with the answer attached. A request
// through which nothing has passed for the stall limit, or that passes its own bounds
// (`HttpRequest::bounds`: a whole time, a size, steady progress), fails as a server out of reach
// does (a connection error).
// An optional request step adjusts every request before it goes out; an optional error step
// sees every failure first and decides what the caller receives.
class HttpClient {
public:
    using Completion = std::function<void(Outcome<HttpAnswer>)>;
    using RequestStep = std::function<void(HttpRequest&)>;
    // Must call `passOn` exactly once: with the failure unchanged, or with an answer obtained
    // otherwise (such as a second sending).
    using ErrorStep = std::function<void(const HttpRequest&, const HttpClientFailure&, Completion passOn)>;

    // The requests' bounds are kept on the scheduler's time: the network's, real time, unless a
    // test hands in its own.
    explicit HttpClient(ServerSettings settings, RequestStep requestStep = {}, Scheduler& scheduler = sharedQtScheduler());

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const ServerSettings& settings() const { return settings_; }
    // For requests sent from now on; kStalledTransferLimit until set.
    void setStallLimit(std::chrono::milliseconds limit);
    void setErrorStep(ErrorStep step) { errorStep_ = std::move(step); }

    // The completion runs once, later, on the UI thread; never after the client is destroyed
    // (its pending replies go with it).
    void send(HttpRequest request, Completion completion);

private:
    void deliver(const HttpRequest& request, Outcome<HttpAnswer> outcome, const Completion& completion) const;

    ServerSettings settings_;
    RequestStep requestStep_;
    ErrorStep errorStep_;
    Scheduler* scheduler_;
    QNetworkAccessManager manager_;
};

// Checks the body an answer keeps in a file (HttpRequest::keepsBodyInFile), which the client
// hands over unchecked: a long document's read would hold the UI thread. A malformed one throws
// the failure the client gives a malformed body in memory. Safe on any thread; asked to stop, it
// throws WorkStopped.
void checkBodyFile(const HttpAnswer& answer, const StopRequest& stop = StopRequest::never());

}  // namespace tavrinex
