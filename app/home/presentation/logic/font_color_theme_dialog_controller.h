#pragma once

#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view_state/font_color_theme_dialog_view_state.h"
#include "platform/text_to_speech.h"

#include <array>
#include <memory>
#include <optional>

namespace tavrinex {

// The focusable parts of the display-theme dialog, in the order the dialog checks them.
enum class ThemeDialogNode { title, smallFont, mediumFont, largeFont, pair0, pair1, pair2, pair3 };

// The display-theme dialog speaks for itself: each option says what it is and whether it is
// the current choice as the focus reaches it. Choosing an option changes the theme.
class FontColorThemeDialogController {
public:
    static constexpr std::array<double, 3> fontSizes = {FontColorThemeController::smallFont, FontColorThemeController::mediumFont,
                                            FontColorThemeController::largeFont};

    FontColorThemeDialogController(FontColorThemeController& theme, std::shared_ptr<TextToSpeech> themeDialogSpeech);

    FontColorThemeDialogViewState flags() const;
    bool isSelected(ThemeDialogNode node) const;
    // What the speech says for a node with the focus.
    QString spokenText(ThemeDialogNode node) const;

    // Runs whenever the focus moves within the dialog: silences the speech and speaks the node
    // that now has the focus, if any.
    void onFocusChange(std::optional<ThemeDialogNode> focused);
    // The learner chose a font-size row (0 small .. 2 large) or a colour-pair row (0 .. 3).
    void chooseFontSize(int index);
    void chooseColourPair(int index, bool checked);

private:
    FontColorThemeController& theme_;
    std::shared_ptr<TextToSpeech> themeDialogSpeech_;
};

}  // namespace tavrinex
