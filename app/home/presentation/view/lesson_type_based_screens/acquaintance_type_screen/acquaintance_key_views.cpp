/*
 * Builds the labels that draw acquaintance keys through one helper, which first makes sure the
 * acquaintance fonts are registered, then sets the family, pixel size and weight, and centres the
 * text. The character column picks one of three layouts from the key picture. The expected-input
 * line and the key column reuse the same helper with their own sizes.
 */
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_key_views.h"

#include "core/util/dialogs/ui_constant.h"
#include "home/presentation/view/components/asset_picture.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_font_files.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::acquaintance_views {
namespace {

constexpr int expectedInputSize = 20;
// Pixel size given to the blank label when there is no glyph.
constexpr int emptyGlyphSize = 150;
constexpr int gapBetweenDrawings = 50;

QLabel* keyLabel(const QString& text, const QString& family, int pixelSize, QFont::Weight weight = QFont::Normal)
{
    // The fonts are loaded first so the family named below is already registered when the label
    // uses it. After the first call this returns at once.
    loadAcquaintanceFonts();
    auto* label = new QLabel(text);
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

QWidget* characterKeyColumn(const character_acquaintance::KeyPicture& picture, const QString& courseLanguage)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a glyph or a family the column is returned empty, so the caller's layout still gets
    // its widget.
    if (!picture.keyGlyph || !picture.fontFamily)
        return column;
    // "all" is matched after trimming and lower-casing, so " All " matches too. The glyph is then
    // drawn twice, in the course language's clip-art and hand-gesture fonts, each with stretch 1
    // and 50 pixels between them.
    if (picture.fontFamily->trimmed().toLower() == u"all"_s) {
        const character_acquaintance::LabelFonts fonts = character_acquaintance::labelFonts(courseLanguage);
        layout->addWidget(keyLabel(*picture.keyGlyph, fonts.clipArt, UiConstant::fontSizeOfCssFont), 1);
        layout->addSpacing(gapBetweenDrawings);
        layout->addWidget(keyLabel(*picture.keyGlyph, fonts.handGesture, UiConstant::fontSizeOfCssFont), 1);
    } else if (picture.isSpaceKey) {
        // If the space picture cannot be loaded, the column stays empty.
        if (QLabel* space = assetPicture(u"images/space.jpg"_s)) {
            space->setScaledContents(false);
            space->setAlignment(Qt::AlignCenter);
            layout->addWidget(space);
        }
    } else {
        layout->addWidget(keyLabel(*picture.keyGlyph, *picture.fontFamily, UiConstant::fontSizeOfCssFont));
    }
    return column;
}

QLabel* expectedInputLine(const QString& expectedInput, const QString& fontFamily)
{
    QLabel* line = keyLabel(character_acquaintance::expectedInputLine(expectedInput), fontFamily, expectedInputSize, QFont::Bold);
    // Replaces the centring set by keyLabel, so the line starts at the left.
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return line;
}

QLabel* keyGlyphColumn(const std::optional<QString>& keyGlyph, const std::optional<QString>& fontFamily)
{
    if (!keyGlyph)
        return keyLabel(QString(), QString(), emptyGlyphSize);
    return keyLabel(*keyGlyph, fontFamily.value_or(QString()), UiConstant::fontSizeOfCssFont);
}

}  // namespace tavrinex::acquaintance_views
