#pragma once

#include "platform/app_error.h"

#include <QString>

#include <optional>

namespace tavrinex {

// The platform's store for secrets, encrypted for the current operating-system user (the
// Windows credential store, the Secret Service on Linux). Calls block until the store has
// answered, or for a few seconds at most (then it counts as out of reach), and are safe from any
// thread.
class ProtectedStore {
public:
    virtual ~ProtectedStore() = default;

    virtual std::optional<QString> read(const QString& name) = 0;
    virtual void write(const QString& name, const QString& value) = 0;
    // Removing an entry that does not exist is no error.
    virtual void remove(const QString& name) = 0;
};

// Thrown when the platform has no protected store we can reach, or it does not answer in time.
class ProtectedStoreUnavailable : public AppError {
public:
    using AppError::AppError;
};

// The process-wide store: the platform's protected store, with secrets kept in memory for the
// run when it cannot be reached, unless another store was installed (tests install a fake).
ProtectedStore& sharedProtectedStore();
// nullptr returns to the platform's store.
void installProtectedStore(ProtectedStore* store);

}  // namespace tavrinex
