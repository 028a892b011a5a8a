/*
 * Builds the large label for a practice lesson's expected input. The text comes from the character
 * acquaintance helper. The size is a fixed 40 pixels in bold, left aligned. When a font family is
 * named, the application's own fonts are loaded before that family is set.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/practice_expected_input.h"

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_key_picture.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_font_files.h"

#include <QLabel>

namespace tavrinex::practice_views {
namespace {

constexpr int expectedInputSize = 40;

}  // namespace

QLabel* expectedInputLine(const QString& expectedInput, const std::optional<QString>& fontFamily)
{
    auto* line = new QLabel(character_acquaintance::expectedInputLine(expectedInput));
    QFont font = line->font();
    if (fontFamily) {
        // The special-key font is one of the application's own.
        loadAcquaintanceFonts();
        font.setFamily(*fontFamily);
    }
    // A pixel size rather than a point size keeps the height the same whatever the screen's
    // resolution.
    font.setPixelSize(expectedInputSize);
    font.setWeight(QFont::Bold);
    line->setFont(font);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return line;
}

}  // namespace tavrinex::practice_views
