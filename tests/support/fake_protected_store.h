/*
 * Keeps protected entries in a mutex-guarded hash. While setReachable(false) holds, read, write
 * and remove throw ProtectedStoreUnavailable and leave the entries untouched. entries() gives the
 * test a copy of what was written.
 */
#pragma once

#include "platform/protected_store.h"

#include <QHash>

#include <mutex>

namespace tavrinex::testing {

// A protected store in memory that the test can make unreachable.
class FakeProtectedStore final : public ProtectedStore {
public:
    std::optional<QString> read(const QString& name) override
    {
        std::lock_guard lock(mutex_);
        // The check happens under the lock, so a setReachable from another thread takes effect for
        // a whole call, before any entry is read or changed.
        throwUnlessReachable();
        const auto found = entries_.constFind(name);
        return found == entries_.constEnd() ? std::nullopt : std::optional(*found);
    }
    void write(const QString& name, const QString& value) override
    {
        std::lock_guard lock(mutex_);
        throwUnlessReachable();
        entries_.insert(name, value);
    }
    void remove(const QString& name) override
    {
        std::lock_guard lock(mutex_);
        throwUnlessReachable();
        entries_.remove(name);
    }

    void setReachable(bool reachable)
    {
        std::lock_guard lock(mutex_);
        reachable_ = reachable;
    }
    QHash<QString, QString> entries() const
    {
        std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    void throwUnlessReachable() const
    {
        if (!reachable_)
            throw ProtectedStoreUnavailable(QStringLiteral("No keyring"));
    }

    mutable std::mutex mutex_;
    bool reachable_ = true;
    QHash<QString, QString> entries_;
};

}  // namespace tavrinex::testing
