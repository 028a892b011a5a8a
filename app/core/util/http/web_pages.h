#pragma once

#include <QString>

namespace tavrinex {

// The web site's home page, opened in the browser to update the application.
inline const QString websiteHomePage = QStringLiteral("https://www.tavrinex.app/");

}  // namespace tavrinex
