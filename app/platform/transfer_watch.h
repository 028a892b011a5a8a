#pragma once

#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"
#include "platform/transfer_bounds.h"

#include <QPointer>
#include <QString>

class QNetworkReply;

namespace tavrinex {

// Holds one network reply to its bounds on the scheduler's time: aborts it when its whole time
// passes, when its body grows past the byte limit, or when a progress window brings too little.
// Made right after the request is sent; its owner tells it every piece of the body it takes.
// Stops watching when destroyed.
class TransferWatch {
public:
    TransferWatch(Scheduler& scheduler, QNetworkReply& reply, TransferBounds bounds);
    ~TransferWatch();

    TransferWatch(const TransferWatch&) = delete;
    TransferWatch& operator=(const TransferWatch&) = delete;

    // Counts a piece of the body, as the owner takes it from the reply.
    void onArrived(qint64 bytes);
    // Why the reply was aborted (for the log); empty while it kept to its bounds.
    const QString& breach() const { return breach_; }

private:
    void checkProgress();
    void abort(const QString& why);

    Scheduler& scheduler_;
    QPointer<QNetworkReply> reply_;
    TransferBounds bounds_;
    qint64 received_ = 0;
    qint64 receivedAtWindowStart_ = 0;
    QString breach_;
    TimerHandle timeLimit_;
    TimerHandle progressWindow_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
