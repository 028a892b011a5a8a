#pragma once

#include <QString>

namespace tavrinex {

// The maker's web site and support telephone, as the learner is shown them. Read from the
// environment (TAVRINEX_WEBSITE_URL, TAVRINEX_SUPPORT_TELEPHONE) or from "server.ini" in the
// application support directory (website_url, support_telephone); each has a default.
struct SiteSettings {
    // Scheme and host, without a closing slash.
    QString websiteAddress;
    QString supportTelephone;

    // The site's page at an absolute path ("/institutes/new").
    QString pageAddress(const QString& path) const;
    QString homePage() const { return pageAddress(QStringLiteral("/")); }

    static SiteSettings load();
};

}  // namespace tavrinex
