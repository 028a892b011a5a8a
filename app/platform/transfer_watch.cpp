/*
 * Both timers are wrapped by the guard, so they run nothing once the watch is destroyed. The time
 * limit, the byte count fed by onArrived and each progress check all end in abort. Abort keeps the
 * first reason, stops both timers and aborts the reply. Each passed progress check arms the next
 * window.
 */
#include "platform/transfer_watch.h"

#include <QNetworkReply>

#include <algorithm>

namespace tavrinex {

TransferWatch::TransferWatch(Scheduler& scheduler, QNetworkReply& reply, TransferBounds bounds)
    : scheduler_(scheduler), reply_(&reply), bounds_(bounds)
{
    if (bounds_.timeLimit) {
        timeLimit_ = scheduler_.runAfter(*bounds_.timeLimit, guard_.wrap([this] {
            abort(QStringLiteral("The whole answer took longer than %1 ms").arg(bounds_.timeLimit->count()));
        }));
    }
    if (bounds_.needsSteadyProgress)
        progressWindow_ = scheduler_.runAfter(kProgressWindow, guard_.wrap([this] { checkProgress(); }));
}

TransferWatch::~TransferWatch()
{
    // The guard is released first, so a timer that fires during teardown reaches no part of this
    // object.
    guard_.release();
    timeLimit_.cancel();
    progressWindow_.cancel();
}

void TransferWatch::onArrived(qint64 bytes)
{
    received_ += bytes;
    if (bounds_.byteLimit && received_ > *bounds_.byteLimit)
        abort(QStringLiteral("The answer is larger than %1 bytes").arg(*bounds_.byteLimit));
}

void TransferWatch::checkProgress()
{
    // The reply is gone, so no further window is armed.
    if (!reply_)
        return;
    // A window need bring no more than what is left of an answer of announced length.
    qint64 least = kLeastProgressPerWindow;
    // A missing or zero length reads as 0 and keeps the full 64 KiB. With 100000 bytes announced
    // and 80000 bytes in at the window's start, least becomes 20000.
    if (const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(); announced > 0)
        least = std::min(least, announced - receivedAtWindowStart_);
    if (received_ - receivedAtWindowStart_ < least) {
        abort(QStringLiteral("Less than %1 bytes came in %2 ms").arg(kLeastProgressPerWindow).arg(kProgressWindow.count()));
        return;
    }
    receivedAtWindowStart_ = received_;
    progressWindow_ = scheduler_.runAfter(kProgressWindow, guard_.wrap([this] { checkProgress(); }));
}

void TransferWatch::abort(const QString& why)
{
    // Only the first breach is recorded, and a reply that is gone or finished is left alone.
    if (!breach_.isEmpty() || !reply_ || reply_->isFinished())
        return;
    breach_ = why;
    timeLimit_.cancel();
    progressWindow_.cancel();
    reply_->abort();
}

}  // namespace tavrinex
