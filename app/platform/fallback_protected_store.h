#pragma once

#include "platform/protected_store.h"

#include <QHash>

#include <mutex>

namespace tavrinex {

// Uses the platform's protected store while it can be reached and answers in time. Once it
// cannot, secrets live in memory for the rest of the run (never on disk in the clear) and one
// warning is logged.
class FallbackProtectedStore final : public ProtectedStore {
public:
    explicit FallbackProtectedStore(ProtectedStore& platformStore);

    std::optional<QString> read(const QString& name) override;
    void write(const QString& name, const QString& value) override;
    void remove(const QString& name) override;

private:
    // Runs the call on the platform store; false once that store is out of reach.
    template <typename Call>
    bool tryPlatform(Call call);

    ProtectedStore& platformStore_;
    std::mutex mutex_;
    bool platformReachable_ = true;
    QHash<QString, QString> memory_;
};

}  // namespace tavrinex
