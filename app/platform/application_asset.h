#pragma once

#include <QByteArray>
#include <QString>

namespace tavrinex {

// The bytes of a file shipped inside the application ("sound/beep.mp3"). Throws AppError when
// there is no such asset.
QByteArray readApplicationAsset(const QString& assetPath);

}  // namespace tavrinex
