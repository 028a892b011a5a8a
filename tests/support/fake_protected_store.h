#pragma once

#include "platform/protected_store.h"

#include <QHash>

#include <condition_variable>
#include <mutex>

namespace tavrinex::testing {

// A protected store in memory that the test can make unreachable, or make hold every call
// unanswered (as a locked keyring does) until it answers again.
class FakeProtectedStore final : public ProtectedStore {
public:
    ~FakeProtectedStore() override
    {
        // Lets held calls end before the store goes, whichever thread they wait on.
        std::unique_lock lock(mutex_);
        answering_ = true;
        answered_.notify_all();
        answered_.wait(lock, [this] { return held_ == 0; });
    }

    std::optional<QString> read(const QString& name) override
    {
        std::unique_lock lock(mutex_);
        waitForAnswer(lock);
        throwUnlessReachable();
        const auto found = entries_.constFind(name);
        return found == entries_.constEnd() ? std::nullopt : std::optional(*found);
    }
    void write(const QString& name, const QString& value) override
    {
        std::unique_lock lock(mutex_);
        waitForAnswer(lock);
        throwUnlessReachable();
        entries_.insert(name, value);
    }
    void remove(const QString& name) override
    {
        std::unique_lock lock(mutex_);
        waitForAnswer(lock);
        throwUnlessReachable();
        entries_.remove(name);
    }

    void setReachable(bool reachable)
    {
        std::lock_guard lock(mutex_);
        reachable_ = reachable;
    }
    // While false, every call waits; true lets the waiting calls go on.
    void setAnswering(bool answering)
    {
        std::lock_guard lock(mutex_);
        answering_ = answering;
        answered_.notify_all();
    }
    // Calls waiting for an answer now.
    int heldCalls() const
    {
        std::lock_guard lock(mutex_);
        return held_;
    }
    QHash<QString, QString> entries() const
    {
        std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    void waitForAnswer(std::unique_lock<std::mutex>& lock)
    {
        ++held_;
        answered_.wait(lock, [this] { return answering_; });
        --held_;
        answered_.notify_all();
    }
    void throwUnlessReachable() const
    {
        if (!reachable_)
            throw ProtectedStoreUnavailable(QStringLiteral("No keyring"));
    }

    mutable std::mutex mutex_;
    std::condition_variable answered_;
    bool reachable_ = true;
    bool answering_ = true;
    int held_ = 0;
    QHash<QString, QString> entries_;
};

}  // namespace tavrinex::testing
