/*
 * Loads the site address and support telephone, each trimmed and replaced by its built-in default
 * when empty, and joins page paths onto the address.
 */
#include "core/util/settings/site_settings.h"

#include "core/util/settings/app_setting.h"

namespace tavrinex {
namespace {

const QString defaultWebsiteAddress = QStringLiteral("https://www.tavrinex.app");
const QString defaultSupportTelephone = QStringLiteral("+91 20 0000 0000");

QString settingOr(const char* environmentVariable, const QString& fileKey, const QString& fallback)
{
    // Trimming first means a value made only of spaces counts as unset and gets the default.
    const QString value = appSetting(environmentVariable, fileKey).trimmed();
    return value.isEmpty() ? fallback : value;
}

}  // namespace

QString SiteSettings::pageAddress(const QString& path) const
{
    QString address = websiteAddress;
    // Every trailing slash is dropped, so "host//" joined with "/help" gives "host/help" with a
    // single slash.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address + path;
}

SiteSettings SiteSettings::load()
{
    // The brace order follows the struct's fields: address first, then telephone.
    return {settingOr("TAVRINEX_WEBSITE_URL", QStringLiteral("website_url"), defaultWebsiteAddress),
            settingOr("TAVRINEX_SUPPORT_TELEPHONE", QStringLiteral("support_telephone"), defaultSupportTelephone)};
}

}  // namespace tavrinex
