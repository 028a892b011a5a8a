#pragma once

#include <QIcon>
#include <QImage>
#include <QLabel>

namespace tavrinex {

// A picture shipped with the application, scaled to its label; nullptr when the asset is not
// shipped, so screens show their text alone.
QLabel* assetPicture(const QString& assetPath);

// The same picture as a button's icon; a null icon when the asset is not shipped.
QIcon assetIcon(const QString& assetPath);

// The same picture to draw; a null image when the asset is not shipped.
QImage assetImage(const QString& assetPath);

}  // namespace tavrinex
