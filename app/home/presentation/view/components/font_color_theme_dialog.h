#pragma once

#include "home/presentation/logic/font_color_theme_dialog_controller.h"
#include "platform/navigator.h"

#include <QWidget>

#include <array>

class QCheckBox;

namespace tavrinex {

class TextToSpeechFactory;

// The display-theme dialog: three font sizes and four colour pairs as check boxes. It speaks
// each option as the focus reaches it and closes once an option is chosen.
class FontColorThemeDialog final : public QWidget {
public:
    FontColorThemeDialog(FontColorThemeController& theme, std::shared_ptr<TextToSpeech> themeDialogSpeech,
                         Navigator& navigator);
    ~FontColorThemeDialog() override;

    // Opens the dialog over the current screen.
    static void show(Navigator& navigator, FontColorThemeController& theme, TextToSpeechFactory& speech);

private:
    QCheckBox* addOption(ThemeDialogNode node, const QString& text, const QString& accessibleName, int pixelSize);
    void render();
    std::optional<ThemeDialogNode> nodeHolding(QWidget* focused) const;

    FontColorThemeDialogController controller_;
    Navigator& navigator_;
    QWidget* title_;
    std::array<QCheckBox*, 7> options_{};
    Subscription themeChanges_;
    QMetaObject::Connection focusChanges_;
};

}  // namespace tavrinex
