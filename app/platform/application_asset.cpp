/*
 * Opens the asset path under Qt's ":/" resource prefix and throws AppError when it is missing.
 */
#include "platform/application_asset.h"

#include "platform/app_error.h"

#include <QFile>

namespace tavrinex {

QByteArray readApplicationAsset(const QString& assetPath)
{
    QFile file(QStringLiteral(":/") + assetPath);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("No application asset ") + assetPath);
    return file.readAll();
}

}  // namespace tavrinex
