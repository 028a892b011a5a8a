/*
 * Loads a shipped asset's bytes and turns them into a scaled label, an icon or an image. A failed
 * read becomes an empty optional, so the public functions return nullptr, a null icon or a null
 * image instead of throwing.
 */
#include "home/presentation/view/components/asset_picture.h"

#include "platform/app_error.h"
#include "platform/application_asset.h"

#include <optional>

namespace tavrinex {

namespace {

std::optional<QByteArray> assetBytes(const QString& assetPath)
{
    try {
        return readApplicationAsset(assetPath);
    } catch (const AppError&) {
        return std::nullopt;
    }
}

std::optional<QPixmap> loadAsset(const QString& assetPath)
{
    const std::optional<QByteArray> bytes = assetBytes(assetPath);
    if (!bytes)
        return std::nullopt;
    QPixmap image;
    image.loadFromData(*bytes);
    return image;
}

}  // namespace

QLabel* assetPicture(const QString& assetPath)
{
    const std::optional<QPixmap> image = loadAsset(assetPath);
    if (!image)
        return nullptr;
    auto* label = new QLabel;
    label->setPixmap(*image);
    // The picture stretches to whatever size the layout gives the label.
    label->setScaledContents(true);
    return label;
}

QIcon assetIcon(const QString& assetPath)
{
    const std::optional<QPixmap> image = loadAsset(assetPath);
    return image ? QIcon(*image) : QIcon();
}

QImage assetImage(const QString& assetPath)
{
    const std::optional<QByteArray> bytes = assetBytes(assetPath);
    return bytes ? QImage::fromData(*bytes) : QImage();
}

}  // namespace tavrinex
