#pragma once

namespace tavrinex {

// Which options of the display-theme dialog are the current choice.
struct FontColorThemeDialogViewState {
    bool isSmallFontSelected = false;
    bool isMediumFontSelected = false;
    bool isLargeFontSelected = false;
    bool isBlackOnWhiteSelected = false;
    bool isBlackOnOrangeSelected = false;
    bool isWhiteOnGreySelected = false;
    bool isWhiteOnBlackSelected = false;

    bool operator==(const FontColorThemeDialogViewState&) const = default;
};

}  // namespace tavrinex
