/*
 * Turns SIGINT, SIGTERM and SIGHUP into a call on the event loop through a socket pair. The
 * handler writes one byte to one end, and a QSocketNotifier on the other end drains it and runs
 * the callback. The destructor puts back the earlier handlers.
 */
#include "termination_signals.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace tavrinex::host {
namespace {

volatile std::sig_atomic_t signalSocket = -1;

void onSignal(int)
{
    // Saved and restored because write may change errno under the interrupted code.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSocket, &byte, 1);
    errno = savedErrno;
}

void install(int signalNumber, struct sigaction& previous)
{
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, &previous);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> received)
{
    // Non-blocking, so the handler's write never stalls and the drain loop ends when no byte is
    // left.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0)
        return;  // the signals keep ending the process at once
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this, received = std::move(received)] {
                         char bytes[16];
                         while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
                         }
                         received();
                     });
    // Set before the handlers go in, so no handler writes to -1.
    signalSocket = sockets_[0];
    install(SIGINT, previousInterrupt_);
    install(SIGTERM, previousTerminate_);
    install(SIGHUP, previousHangUp_);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
    sigaction(SIGHUP, &previousHangUp_, nullptr);
    signalSocket = -1;
    notifier_.reset();
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

}  // namespace tavrinex::host
