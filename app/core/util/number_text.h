#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// Numbers kept as text in downloaded rows. The whole text, surrounding white space ignored,
// must be the number; otherwise none.
std::optional<qint64> parseDecimalInteger(const QString& text);
std::optional<double> parseDecimalReal(const QString& text);

}  // namespace tavrinex
