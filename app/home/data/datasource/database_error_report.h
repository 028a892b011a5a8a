#pragma once

#include <exception>

namespace tavrinex {

// For the writes that catch their database errors: prints "SQLite Exception: " and SQLite's
// message for an SQLite error, "Error: " and the error's text for any other, on standard output.
void reportDatabaseError(const std::exception& error);

}  // namespace tavrinex
