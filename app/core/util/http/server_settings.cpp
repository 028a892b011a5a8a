/*
 * Decides whether an address may be used and builds call addresses from the configured base. HTTPS
 * is allowed anywhere, plain HTTP only to loopback. load reads the base address and API key and
 * only warns, never refusing, when they are unusable.
 */
#include "core/util/http/server_settings.h"

#include "core/util/settings/app_setting.h"
#include "platform/diagnostic_log.h"

#include <QHostAddress>

namespace tavrinex {
namespace {

bool isLoopback(const QString& host)
{
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

}  // namespace

bool isSecureOrLoopbackAddress(const QUrl& address)
{
    // An invalid URL, or one with no host such as a bare path, is refused whatever its scheme.
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    // Plain HTTP only to this machine: the project's fake server listens on loopback without
    // TLS. Everything else goes over HTTPS with certificates verified.
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(address.host()));
}

bool ServerSettings::isUsable() const
{
    return !apiKey.isEmpty() && isSecureOrLoopbackAddress(baseAddress);
}

QUrl ServerSettings::addressOf(const QString& path) const
{
    QString base = baseAddress.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/api/v2/") + path, QUrl::TolerantMode);
}

ServerSettings ServerSettings::load()
{
    ServerSettings settings{QUrl(appSetting("TAVRINEX_SERVER_URL", QStringLiteral("server_url"))),
                            appSetting("TAVRINEX_API_KEY", QStringLiteral("api_key"))};
    // The check runs on the loaded pair, and the settings are returned even when unusable, so
    // calls are still attempted.
    if (!settings.isUsable())
        logDeveloper(QStringLiteral("Warning: no usable server address and API key are set (TAVRINEX_SERVER_URL, "
                                    "TAVRINEX_API_KEY or server.ini); server calls will fail."));
    return settings;
}

}  // namespace tavrinex
