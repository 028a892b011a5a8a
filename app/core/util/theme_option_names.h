#pragma once

#include <QStringList>

namespace tavrinex {

// The colour pairs as the display-theme dialog names them, index-aligned with the theme
// controller's pairs.
inline const QStringList colourThemes = {QStringLiteral("Black on White"), QStringLiteral("Black on Orange"),
                                         QStringLiteral("White on Grey"), QStringLiteral("White on Black")};

// The first entry of the application's menus.
inline const QStringList menuItemList = {QStringLiteral("Accessibility Option")};

}  // namespace tavrinex
