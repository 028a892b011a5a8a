/*
 * Keeps the learner's font size and text and background colours, reading them from LocalSfStorage
 * at construction and writing each change back before notifying listeners. Colours are stored by
 * name, so colorByName converts in both directions. A stored name outside the table leaves the
 * member's default colour in place.
 */
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"

namespace tavrinex {

FontColorThemeController::FontColorThemeController()
    : colorByName{{QStringLiteral("white"), ThemeColors::white},
                  {QStringLiteral("black"), ThemeColors::black},
                  {QStringLiteral("orange"), ThemeColors::orange},
                  {QStringLiteral("grey"), ThemeColors::grey}},
      colorPairs{{ThemeColors::black, ThemeColors::white},
                 {ThemeColors::black, ThemeColors::orange},
                 {ThemeColors::white, ThemeColors::grey},
                 {ThemeColors::white, ThemeColors::black}}
{
    // The body runs after colorByName is built, which colourNamed reads.
    init();
}

void FontColorThemeController::init()
{
    localStorage_.setThemeIfEmpty();
    // value_or keeps the member's default when a read yields nothing.
    fontSize_ = localStorage_.getFontSize().value_or(fontSize_);
    foregroundColor_ = colourNamed(localStorage_.getForegroundColor()).value_or(foregroundColor_);
    backgroundColor_ = colourNamed(localStorage_.getBackgroundColor()).value_or(backgroundColor_);
    notifyListeners();
}

void FontColorThemeController::setFontSize(double size)
{
    // Exact double comparison, so only an identical size is skipped.
    if (size == fontSize_)
        return;
    fontSize_ = size;
    localStorage_.setFontSize(size);
    notifyListeners();
}

void FontColorThemeController::setColors(Argb background, Argb foreground)
{
    if (background == backgroundColor_ && foreground == foregroundColor_)
        return;
    backgroundColor_ = background;
    foregroundColor_ = foreground;
    // A colour outside the table is stored as "black" text or "white" background, while the member
    // keeps the colour itself, so the next launch reads back a different colour than the one shown
    // now.
    localStorage_.setForegroundColor(getStringValueForColor(foreground).value_or(QStringLiteral("black")));
    localStorage_.setBackgroundColor(getStringValueForColor(background).value_or(QStringLiteral("white")));
    notifyListeners();
}

std::optional<QString> FontColorThemeController::getStringValueForColor(Argb colour) const
{
    // Linear scan in table order; the first matching name wins.
    for (const auto& [name, value] : colorByName) {
        if (value == colour)
            return name;
    }
    return std::nullopt;
}

std::optional<Argb> FontColorThemeController::colourNamed(const std::optional<QString>& name) const
{
    if (!name)
        return std::nullopt;
    for (const auto& [known, value] : colorByName) {
        if (known == *name)
            return value;
    }
    return std::nullopt;
}

ThemeData FontColorThemeController::theme(Brightness brightness) const
{
    return {brightness, backgroundColor_, foregroundColor_, fontSize_};
}

}  // namespace tavrinex
