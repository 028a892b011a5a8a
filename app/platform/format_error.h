#pragma once

#include "platform/app_error.h"

namespace tavrinex {

// A text that cannot be read as the value it should hold (a malformed date, a number that is
// not one). Server calls report it as "Invalid Format".
class FormatError : public AppError {
public:
    using AppError::AppError;
};

}  // namespace tavrinex
