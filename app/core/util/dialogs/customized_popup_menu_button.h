#pragma once

#include "platform/navigator.h"

#include <QToolButton>

namespace tavrinex {

class FontColorThemeController;
class TextToSpeechFactory;

// The menu button of the sign-in screens; its one item opens the display-theme dialog.
class CustomizedPopupMenuButton final : public QToolButton {
public:
    CustomizedPopupMenuButton(Navigator& navigator, FontColorThemeController& theme, TextToSpeechFactory& speech,
                              QWidget* parent = nullptr);
};

}  // namespace tavrinex
