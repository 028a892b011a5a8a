/*
 * Checks the widgets the acquaintance key views build for a key picture, an expected input and a
 * key glyph. The test reads back each QLabel a column makes, comparing its text, font family,
 * pixel size and whether it holds a pixmap, and so tells a glyph drawn in a font apart from a
 * picture.
 */
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_key_views.h"

#include "support/qstring_printer.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::acquaintance_views {
namespace {

// What a label shows: its text, its font family and whether it holds a pixmap.
struct Drawing {
    QString text;
    QString family;
    bool picture;
};

// Collects the column's labels in findChildren order, which the indexed checks below rely on.
std::vector<Drawing> drawings(const QWidget& column)
{
    std::vector<Drawing> found;
    for (const QLabel* label : column.findChildren<QLabel*>())
        found.push_back({label->text(), label->font().family(), !label->pixmap().isNull()});
    return found;
}

TEST(AcquaintanceKeyViews, CharacterColumnDrawsLabelsTwiceSpecialKeysOnceAndSpaceAsPicture)
{
    using character_acquaintance::keyPicture;
    // A letter key draws two labels, the first in Clipart_Marathi at 160 px and the second in
    // Handgesture.
    const std::unique_ptr<QWidget> letter(characterKeyColumn(keyPicture(u"क"_s, u"MR"_s), u"MR"_s));
    const auto letterDrawings = drawings(*letter);
    ASSERT_EQ(letterDrawings.size(), 2U);
    EXPECT_EQ(letterDrawings[0].text, u"k"_s);
    EXPECT_EQ(letterDrawings[0].family, u"Clipart_Marathi"_s);
    EXPECT_EQ(letterDrawings[1].family, u"Handgesture"_s);
    EXPECT_EQ(letter->findChildren<QLabel*>().front()->font().pixelSize(), 160);

    // Enter draws one label in SpecialKey, and Space draws one label holding a picture.
    const std::unique_ptr<QWidget> enter(characterKeyColumn(keyPicture(u"Enter"_s, u"HI"_s), u"HI"_s));
    const auto enterDrawings = drawings(*enter);
    ASSERT_EQ(enterDrawings.size(), 1U);
    EXPECT_EQ(enterDrawings[0].family, u"SpecialKey"_s);

    const std::unique_ptr<QWidget> space(characterKeyColumn(keyPicture(u"Space"_s, u"HI"_s), u"HI"_s));
    const auto spaceDrawings = drawings(*space);
    ASSERT_EQ(spaceDrawings.size(), 1U);
    EXPECT_TRUE(spaceDrawings[0].picture);

    // After a right Space the success record keeps the glyph but not the picture.
    auto succeeded = keyPicture(u"Space"_s, u"HI"_s);
    // With isSpaceKey cleared, the same key is drawn as a blank glyph in SpecialKey instead of a
    // picture.
    succeeded.isSpaceKey = false;
    const std::unique_ptr<QWidget> spaceGlyph(characterKeyColumn(succeeded, u"HI"_s));
    const auto glyphDrawings = drawings(*spaceGlyph);
    ASSERT_EQ(glyphDrawings.size(), 1U);
    EXPECT_EQ(glyphDrawings[0].text, u" "_s);
    EXPECT_EQ(glyphDrawings[0].family, u"SpecialKey"_s);

    // Both key strings give an empty column; "ENTER" in capitals is not taken for "Enter".
    for (const QString& nothing : {u"Any(list_of_home_row_key)"_s, u"ENTER"_s}) {
        const std::unique_ptr<QWidget> empty(characterKeyColumn(keyPicture(nothing, u"HI"_s), u"HI"_s));
        EXPECT_TRUE(drawings(*empty).empty()) << nothing.toStdString();
    }
}

TEST(AcquaintanceKeyViews, ExpectedInputLineAndKeyGlyphColumn)
{
    // The home-row key gives an empty line, while Enter is written in bold SpecialKey at 20 px.
    const std::unique_ptr<QLabel> homeRow(expectedInputLine(u"Any(list_of_home_row_key)"_s, u"all"_s));
    EXPECT_EQ(homeRow->text(), u""_s);
    const std::unique_ptr<QLabel> enter(expectedInputLine(u"Enter"_s, u"SpecialKey"_s));
    EXPECT_EQ(enter->text(), u"Enter"_s);
    EXPECT_EQ(enter->font().family(), u"SpecialKey"_s);
    EXPECT_EQ(enter->font().pixelSize(), 20);
    EXPECT_EQ(enter->font().weight(), QFont::Bold);

    // With no glyph and no family the column stays empty at 150 px; with a glyph it is drawn at
    // 160 px.
    const std::unique_ptr<QLabel> none(keyGlyphColumn(std::nullopt, std::nullopt));
    EXPECT_EQ(none->text(), u""_s);
    EXPECT_EQ(none->font().pixelSize(), 150);
    const std::unique_ptr<QLabel> escape(keyGlyphColumn(u"É"_s, u"SpecialKey"_s));
    EXPECT_EQ(escape->text(), u"É"_s);
    EXPECT_EQ(escape->font().pixelSize(), 160);
}

}  // namespace
}  // namespace tavrinex::acquaintance_views
