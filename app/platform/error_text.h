#pragma once

#include <QString>

#include <exception>

namespace tavrinex {

// The text of an error an asynchronous operation handed over, for the diagnostic log: an
// AppError's message, another exception's what(), else "unknown error".
QString errorText(const std::exception_ptr& error);

}  // namespace tavrinex
