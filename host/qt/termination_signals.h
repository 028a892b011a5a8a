#pragma once

#include <QSocketNotifier>

#include <csignal>
#include <functional>
#include <memory>

namespace tavrinex::host {

// While it exists, SIGINT, SIGTERM and SIGHUP (the session or terminal ending) run `received` on
// the UI thread instead of ending the process where it stands. The handler only writes a byte to a socket, which is safe in a signal
// handler; the socket's notifier does the rest on the event loop. One may exist at a time.
class TerminationSignals final {
public:
    explicit TerminationSignals(std::function<void()> received);
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    int sockets_[2] = {-1, -1};  // written by the handler, read by the notifier
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previousInterrupt_ = {};
    struct sigaction previousTerminate_ = {};
    struct sigaction previousHangUp_ = {};
};

}  // namespace tavrinex::host
