#pragma once

#include "platform/navigator.h"

#include <memory>

namespace tavrinex {

class FontColorThemeController;
class TextToSpeechFactory;

// Opens the display-theme dialog that the menu's "Accessibility Option" leads to. The dialog is
// home's; home installs its opener at start.
class ThemeDialogOpener {
public:
    virtual ~ThemeDialogOpener() = default;

    // Opens the dialog over the current screen.
    virtual void open(Navigator& navigator, FontColorThemeController& theme, TextToSpeechFactory& speech) = 0;

    // Replaces the installed opener; nullptr removes it.
    static void install(std::unique_ptr<ThemeDialogOpener> opener);
    // The installed opener; throws AppError before `install`.
    static ThemeDialogOpener& installed();
};

}  // namespace tavrinex
