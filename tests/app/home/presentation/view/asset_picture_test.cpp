/*
 * Checks that every image path the screens use resolves to a shipped, decodable asset through both
 * assetPicture and assetIcon, and that an unshipped path yields a null label and a null icon.
 */
#include "home/presentation/view/components/asset_picture.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tavrinex;

namespace {

// Every picture a screen names is shipped and decodes, so no screen shows a missing picture.
TEST(AssetPictureTest, EveryPictureTheScreensNameIsShippedAndDecodes)
{
    for (const char* path :
         {"images/dovrel_tavrin_logo_v1.png", "images/dovrel_logo.jpg", "images/qel_logo_black.png",
          "images/qel_logo_white.png", "images/zentrik_logo.png", "images/bell_black.png", "images/bell_white.png",
          "images/more_options.png", "images/lock.png", "images/eye_open.png", "images/eye_crossed.png",
          "images/search.png", "images/right.png", "images/wrong.png", "images/space.jpg"}) {
        // The returned label is owned here through unique_ptr, so each loop pass deletes it.
        const std::unique_ptr<QLabel> picture(assetPicture(QString::fromLatin1(path)));
        ASSERT_NE(picture, nullptr) << path;
        // A non-null label alone is not enough: the pixmap must have decoded.
        EXPECT_FALSE(picture->pixmap().isNull()) << path;
        EXPECT_FALSE(assetIcon(QString::fromLatin1(path)).isNull()) << path;
    }
}

TEST(AssetPictureTest, APictureNotShippedGivesNoLabelAndANullIcon)
{
    // A missing asset is reported as a null pointer rather than an empty label.
    EXPECT_EQ(assetPicture("images/not_shipped.png"), nullptr);
    EXPECT_TRUE(assetIcon("images/not_shipped.png").isNull());
}

}  // namespace
