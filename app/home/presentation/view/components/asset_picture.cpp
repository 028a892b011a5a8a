#include "home/presentation/view/components/asset_picture.h"

#include "platform/app_error.h"
#include "platform/application_asset.h"

namespace tavrinex {

QLabel* assetPicture(const QString& assetPath)
{
    QPixmap image;
    try {
        image.loadFromData(readApplicationAsset(assetPath));
    } catch (const AppError&) {
        return nullptr;
    }
    auto* label = new QLabel;
    label->setPixmap(image);
    label->setScaledContents(true);
    return label;
}

}  // namespace tavrinex
