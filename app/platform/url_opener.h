#pragma once

#include <QString>

namespace tavrinex {

// Opens a web address in the user's external browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Throws AppError when the address cannot be opened.
    virtual void openUrl(const QString& address) = 0;
};

}  // namespace tavrinex
