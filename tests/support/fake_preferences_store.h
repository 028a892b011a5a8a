/*
 * Keeps preferences in a hash guarded by one mutex, so reads and writes from several threads see
 * each other's changes. A missing key reads as an empty optional, and set replaces an existing
 * value.
 */
#pragma once

#include "platform/preferences_store.h"

#include <QHash>

#include <mutex>

namespace tavrinex::testing {

// Preferences in memory.
class FakePreferencesStore final : public PreferencesStore {
public:
    bool contains(const QString& key) const override
    {
        std::lock_guard lock(mutex_);
        return values_.contains(key);
    }
    std::optional<PreferenceValue> read(const QString& key) const override
    {
        std::lock_guard lock(mutex_);
        const auto found = values_.constFind(key);
        return found == values_.constEnd() ? std::nullopt : std::optional(*found);
    }
    void set(const QString& key, const PreferenceValue& value) override
    {
        std::lock_guard lock(mutex_);
        values_.insert(key, value);
    }
    void remove(const QString& key) override
    {
        std::lock_guard lock(mutex_);
        values_.remove(key);
    }

private:
    // Mutable so the const contains and read can lock it.
    mutable std::mutex mutex_;
    QHash<QString, PreferenceValue> values_;
};

}  // namespace tavrinex::testing
