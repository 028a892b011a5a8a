/*
 * Checks that loadAcquaintanceFonts registers each font family the acquaintance screens ask for
 * and that the screens' pictures are shipped as assets. Fonts pass only if they hold every glyph
 * themselves, with font merging turned off, so a fallback font cannot hide a missing glyph.
 */
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_font_files.h"

#include "core/util/keys/keycode_mapping.h"
#include "platform/application_asset.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Each key shown must be drawn by the family the screens ask for, not by a fallback font.
TEST(AcquaintanceFontFiles, EveryFamilyDrawsTheKeysItIsAskedFor)
{
    loadAcquaintanceFonts();
    // Loading a second time must leave every family usable.
    loadAcquaintanceFonts();

    const auto drawnBy = [](const QString& family, const QString& text) {
        QFont font(family);
        // Without merging, inFontUcs4 answers for this family alone.
        font.setStyleStrategy(QFont::NoFontMerging);
        for (const char32_t character : text.toUcs4()) {
            if (!QFontMetrics(font).inFontUcs4(character))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(QFontDatabase::hasFamily(u"SpecialKey"_s));
    // Every glyph in the HI key map must come from SpecialKey.
    const TextTable glyphs = KeyCodeMapping(u"HI"_s).keyGlyphByKeyCode;
    for (auto glyph = glyphs.cbegin(); glyph != glyphs.cend(); ++glyph)
        EXPECT_TRUE(drawnBy(u"SpecialKey"_s, glyph.value())) << glyph.key().toStdString();

    for (const QString& family : {u"all"_s, u"Clipart_English"_s, u"Clipart_Marathi"_s, u"Clipart_Hindi"_s,
                                  u"Handgesture_English"_s, u"Handgesture"_s, u"Orientation_English"_s,
                                  u"Orientation"_s}) {
        SCOPED_TRACE(family.toStdString());
        EXPECT_TRUE(QFontDatabase::hasFamily(family));
        // Each family must draw the letters, digits and punctuation found on the keys.
        EXPECT_TRUE(drawnBy(family, u"azAZ09;'[]\\/,.-=`"_s));
    }
}

TEST(AcquaintanceFontFiles, PicturesAreShipped)
{
    for (const QString& picture : {u"images/right.png"_s, u"images/wrong.png"_s, u"images/space.jpg"_s}) {
        SCOPED_TRACE(picture.toStdString());
        // Each picture must decode from the application's assets.
        EXPECT_FALSE(QImage::fromData(readApplicationAsset(picture)).isNull());
    }
}

}  // namespace
}  // namespace tavrinex
