/*
 * Opens a web address with the desktop's default handler, throwing AppError when the text is not a
 * strictly valid URL or launching fails.
 */
#include "platform/desktop_url_opener.h"

#include "platform/app_error.h"

#include <QDesktopServices>
#include <QUrl>

namespace tavrinex {

void DesktopUrlOpener::openUrl(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        throw AppError(QStringLiteral("Not a web address: ") + address);
    if (!QDesktopServices::openUrl(url))
        throw AppError(QStringLiteral("Could not launch ") + address);
}

}  // namespace tavrinex
