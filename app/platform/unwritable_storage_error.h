#pragma once

#include "platform/app_error.h"

#include <exception>

namespace tavrinex {

class Scheduler;

// A file of the application's own data cannot be written (no folder, a read-only profile or
// database, a full disk). The host answers it by telling the learner and ending the program, so
// nothing half-written follows. Code that turns any error into a failure of its own lets this
// one pass.
class UnwritableStorageError final : public AppError {
public:
    using AppError::AppError;
    // A folder other than the profile's refused the data (the temporary folder).
    UnwritableStorageError(QString message, QString folder) : AppError(std::move(message)), folder_(std::move(folder)) {}

    // The folder to name to the learner; empty for the profile's folder.
    const QString& folder() const { return folder_; }

private:
    QString folder_;
};

// Whether `error` is an UnwritableStorageError.
bool isStorageFailure(const std::exception_ptr& error);

// For a catch-all on the UI thread that would show its own failure text: a storage failure is
// raised again from a task of its own, so it reaches the host from the event loop without
// passing through Qt's network or widget code. True when `error` was one; the caller then stops.
bool handOnStorageFailure(const std::exception_ptr& error, Scheduler& scheduler);

}  // namespace tavrinex
