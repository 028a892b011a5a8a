#pragma once

#include <QFont>
#include <QWidget>

#include <QtMath>

namespace tavrinex {

// The fixed text values of the lesson screens; size and colour come from the display theme.
struct UiConstant {
    // Line height of lesson texts, as a multiple of the font size.
    static constexpr double fontHeightOfText = 2.4;
    static constexpr QFont::Weight fontWeightOfText = QFont::Medium;
    static constexpr int paddingFromTop = 30;
    // Size of the large key glyph of the acquaintance lessons.
    static constexpr int fontSizeOfCssFont = 160;

    struct TextStyle {
        QFont::Weight weight;
        double lineHeight;
    };
    static TextStyle getTextStyleForText() { return {fontWeightOfText, fontHeightOfText}; }

    // The gap between two texts of a lesson screen: 2 % of the window's height.
    static int getVerticalGapBetweenText(const QWidget& context) { return qRound(0.02 * context.window()->height()); }
};

}  // namespace tavrinex
