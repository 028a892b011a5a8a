#pragma once

#include "platform/url_opener.h"

namespace tavrinex {

// The desktop's default way of opening a web address.
class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const QString& address) override;
};

}  // namespace tavrinex
