#pragma once

#include <QString>

#include <optional>

class QLabel;

namespace tavrinex::practice_views {

// The practice screens' line of the expected input, large and bold, in the given font or the
// default one; the home-row answer shows as an empty line.
QLabel* expectedInputLine(const QString& expectedInput, const std::optional<QString>& fontFamily = std::nullopt);

}  // namespace tavrinex::practice_views
