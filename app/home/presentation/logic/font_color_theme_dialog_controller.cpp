/*
 * Answers the display-theme dialog's questions against the shared theme controller: whether a
 * font-size or colour-pair node is the current choice, and what to speak when the focus reaches a
 * node. A node is selected when the theme's font size equals that size. For a colour pair, both
 * the theme's foreground and background must equal the pair's colours. Spoken texts come from a
 * fixed table. Each change of focus stops the speech before anything new is spoken. Choosing a row
 * writes the size or pair straight into the theme controller.
 */
#include "home/presentation/logic/font_color_theme_dialog_controller.h"

#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

struct SpokenTexts {
    const char* selected;
    const char* notSelected;
};

// Indexed by ThemeDialogNode after the title.
constexpr SpokenTexts optionTexts[] = {
    {"Font size small , selected", "Font size small , not selected"},
    {"Font size medium , selected", "Font size medium ,not selected"},
    {"Font size large , selected", "Font size large , not selected"},
    {"Theme selection , black on white, selected", "Theme selection , black on white, not selected"},
    {"Theme selection , black on orange, selected", "Theme selection , black on orange, not selected"},
    {"Theme selection , white on grey, selected", "Theme selection , white on grey, not selected"},
    {"Theme selection , white on black, selected", "Theme selection , white on black, not selected"},
};

// pair0 gives 0 through pair3 gives 3. These positions index theme_.colorPairs.
int pairIndex(ThemeDialogNode node) { return static_cast<int>(node) - static_cast<int>(ThemeDialogNode::pair0); }
// smallFont gives 0 through largeFont gives 2. These positions index fontSizes.
int fontIndex(ThemeDialogNode node) { return static_cast<int>(node) - static_cast<int>(ThemeDialogNode::smallFont); }

}  // namespace

FontColorThemeDialogController::FontColorThemeDialogController(FontColorThemeController& theme,
                                                               std::shared_ptr<TextToSpeech> themeDialogSpeech)
    : theme_(theme), themeDialogSpeech_(std::move(themeDialogSpeech))
{
}

bool FontColorThemeDialogController::isSelected(ThemeDialogNode node) const
{
    if (node == ThemeDialogNode::title)
        return false;
    // The nodes between the title and pair0 are the three font sizes. The sizes are doubles
    // compared with ==, so only the exact constant counts as selected.
    if (node < ThemeDialogNode::pair0)
        return theme_.fontSize() == fontSizes.at(static_cast<std::size_t>(fontIndex(node)));
    const ColourPair& pair = theme_.colorPairs.at(static_cast<std::size_t>(pairIndex(node)));
    return theme_.foregroundColor() == pair.foreground && theme_.backgroundColor() == pair.background;
}

FontColorThemeDialogViewState FontColorThemeDialogController::flags() const
{
    return {isSelected(ThemeDialogNode::smallFont), isSelected(ThemeDialogNode::mediumFont),
            isSelected(ThemeDialogNode::largeFont), isSelected(ThemeDialogNode::pair0),
            isSelected(ThemeDialogNode::pair1),     isSelected(ThemeDialogNode::pair2),
            isSelected(ThemeDialogNode::pair3)};
}

QString FontColorThemeDialogController::spokenText(ThemeDialogNode node) const
{
    if (node == ThemeDialogNode::title)
        return QStringLiteral("Showing accessibility options");
    // The table has no row for the title, so a node's row is its value minus one. For example,
    // mediumFont, value 2, reads optionTexts[1].
    const SpokenTexts& texts = optionTexts[static_cast<int>(node) - 1];
    return QString::fromUtf8(isSelected(node) ? texts.selected : texts.notSelected);
}

void FontColorThemeDialogController::onFocusChange(std::optional<ThemeDialogNode> focused)
{
    // Stopping first keeps the text of the previous node from running over the new one. The
    // language is set to English each time because every text in the table is English.
    themeDialogSpeech_->stop();
    themeDialogSpeech_->setLanguage(QStringLiteral("en-US"));
    // When the focus leaves every node, the call only silences the speech.
    if (focused)
        themeDialogSpeech_->speak(spokenText(*focused));
}

// at() throws for an index outside 0 to 2 rather than reading past the array.
void FontColorThemeDialogController::chooseFontSize(int index) { theme_.setFontSize(fontSizes.at(static_cast<std::size_t>(index))); }

void FontColorThemeDialogController::chooseColourPair(int index, bool checked)
{
    logDeveloper(checked ? QStringLiteral("true") : QStringLiteral("false"));
    // checked is only logged. Choosing a pair always applies it, with the background passed before
    // the foreground.
    const ColourPair& pair = theme_.colorPairs.at(static_cast<std::size_t>(index));
    theme_.setColors(pair.background, pair.foreground);
}

}  // namespace tavrinex
