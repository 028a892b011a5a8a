#pragma once

#include "platform/app_error.h"

namespace tavrinex {

// SQLite refused a statement or the file; the text is SQLite's own message.
class SqliteError : public AppError {
public:
    using AppError::AppError;
};

// An insert/update record failed the integrity check; nothing was written.
class InvalidDataError : public AppError {
public:
    using AppError::AppError;
};

// A stored value cannot become its row field: NULL in a column that is not nullable, or a text
// that is not a number in a number column.
class RowMappingError : public AppError {
public:
    using AppError::AppError;
};

}  // namespace tavrinex
