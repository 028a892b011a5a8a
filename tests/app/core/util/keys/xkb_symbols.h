#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrinex::testing {

// The levels of each key (by XKB key name, "AE01") that one variant of an XKB symbols file
// assigns, as characters; a level without a symbol is empty. Include statements are not
// followed. Nothing when the file or the variant is missing.
std::optional<QHash<QString, QStringList>> readXkbSymbols(const QString& path, const QString& variant);

}  // namespace tavrinex::testing
