#pragma once

#include "core/util/dialogs/theme_data.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/listener_list.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tavrinex {

namespace ThemeColors {
inline constexpr Argb white = 0xFFFFFFFF;
inline constexpr Argb black = 0xFF000000;
inline constexpr Argb orange = 0xFFFFF3E0;
inline constexpr Argb grey = 0xFF9E9E9E;
}  // namespace ThemeColors

struct ColourPair {
    Argb foreground;
    Argb background;
};

// The display theme the learner chose: one of three font sizes and one of four colour pairs,
// kept in the preferences. Lives as long as the application.
class FontColorThemeController final : public ChangeNotifier {
public:
    static constexpr double smallFont = 18;
    static constexpr double mediumFont = 22;
    static constexpr double largeFont = 26;

    // Loads the stored choice at once.
    FontColorThemeController();

    // Writes the defaults when any theme preference is missing, then reads the stored choice.
    void init();
    // An equal size changes nothing and notifies nobody.
    void setFontSize(double size);
    // Background first. Equal colours change nothing.
    void setColors(Argb background, Argb foreground);

    // The colour's name, the first in table order; none for a colour outside the table.
    std::optional<QString> getStringValueForColor(Argb colour) const;

    ThemeData lightTheme() const { return theme(Brightness::light); }
    ThemeData darkTheme() const { return theme(Brightness::dark); }
    // Light while the text is black, dark for any other text colour.
    ThemeData activeTheme() const { return foregroundColor_ == ThemeColors::black ? lightTheme() : darkTheme(); }

    double fontSize() const { return fontSize_; }
    Argb foregroundColor() const { return foregroundColor_; }
    Argb backgroundColor() const { return backgroundColor_; }

    // Colours by name, in the order that decides getStringValueForColor.
    const std::vector<std::pair<QString, Argb>> colorByName;
    // Index-aligned with the names of the colour themes shown to the learner.
    const std::vector<ColourPair> colorPairs;

private:
    ThemeData theme(Brightness brightness) const;
    std::optional<Argb> colourNamed(const std::optional<QString>& name) const;

    double fontSize_ = largeFont;
    Argb foregroundColor_ = ThemeColors::black;
    Argb backgroundColor_ = ThemeColors::white;
    LocalSfStorage localStorage_;
};

}  // namespace tavrinex
