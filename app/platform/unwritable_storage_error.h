#pragma once

#include "platform/app_error.h"

namespace tavrinex {

// A file of the application's own data cannot be written (no folder, a read-only profile, a
// full disk). The host answers it by telling the learner and ending the program, so nothing
// half-written follows.
class UnwritableStorageError final : public AppError {
public:
    using AppError::AppError;
};

}  // namespace tavrinex
