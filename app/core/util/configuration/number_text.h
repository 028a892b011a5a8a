#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavrinex {

// Settings and links are stored as decimal text. Blanks around the number are allowed; any
// other text (the stored "null", "inf" and "nan" among them) gives none.
std::optional<qint64> decimalInteger(const QString& text);
std::optional<double> decimalNumber(const QString& text);

}  // namespace tavrinex
