#pragma once

#include "platform/format_error.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavrinex {

// Settings and links are stored as decimal text. Blanks around the number are allowed.
std::optional<qint64> decimalInteger(const QString& text);
std::optional<double> decimalNumber(const QString& text);
// Throw FormatError when the text is not a decimal integer, or not a decimal number.
qint64 parseDecimalInteger(const QString& text);
double parseDecimalNumber(const QString& text);

}  // namespace tavrinex
