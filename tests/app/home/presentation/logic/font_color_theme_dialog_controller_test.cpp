/*
 * Checks the theme dialog controller over a shared FontColorThemeController and a fake
 * text-to-speech. The selection flags are recomputed from the theme on each call, so changes made
 * straight on the theme show up. Each focus change stops any speech, sets "en-US", then speaks the
 * option's label with its selected state. A null focus only stops. chooseFontSize and
 * chooseColourPair write through to the theme and so to storage.
 */
#include "home/presentation/logic/font_color_theme_dialog_controller.h"

#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The theme and speech are declared before the dialog, so both exist when it is built over them.
class FontColorThemeDialogControllerTest : public ::testing::Test {
protected:
    FakeStores stores;
    FontColorThemeController theme;
    std::shared_ptr<FakeTextToSpeech> speech = std::make_shared<FakeTextToSpeech>();
    FontColorThemeDialogController dialog{theme, speech};
};

TEST_F(FontColorThemeDialogControllerTest, FlagsFollowTheCurrentChoice)
{
    // The default theme of size 26 with black on white sets just the large-font and black-on-white
    // flags.
    EXPECT_EQ(dialog.flags(), (FontColorThemeDialogViewState{.isLargeFontSelected = true, .isBlackOnWhiteSelected = true}));
    theme.setFontSize(22);
    theme.setColors(ThemeColors::grey, ThemeColors::white);
    EXPECT_EQ(dialog.flags(), (FontColorThemeDialogViewState{.isMediumFontSelected = true, .isWhiteOnGreySelected = true}));
    // Colours matching no offered pair leave every colour flag false while the font flag stays.
    theme.setColors(ThemeColors::grey, ThemeColors::black);  // no pair has it
    EXPECT_EQ(dialog.flags(), (FontColorThemeDialogViewState{.isMediumFontSelected = true}));
}

TEST_F(FontColorThemeDialogControllerTest, FocusedOptionIsSpokenInEnglishAfterSilencingTheLastOne)
{
    dialog.onFocusChange(ThemeDialogNode::mediumFont);
    // One focus change stops once before speaking, so the count is 1 after a single call.
    EXPECT_EQ(speech->stopCount(), 1);
    EXPECT_EQ(speech->language(), "en-US");
    theme.setFontSize(22);
    dialog.onFocusChange(ThemeDialogNode::mediumFont);
    dialog.onFocusChange(ThemeDialogNode::title);
    dialog.onFocusChange(ThemeDialogNode::pair3);
    dialog.onFocusChange(ThemeDialogNode::pair0);
    dialog.onFocusChange(std::nullopt);
    // The same node spoken twice differs only by selected state, because the size changed between
    // the calls.
    EXPECT_EQ(speech->spokenTexts(), QStringList({"Font size medium ,not selected", "Font size medium , selected",
                                                  "Showing accessibility options",
                                                  "Theme selection , white on black, not selected",
                                                  "Theme selection , black on white, selected"}));
    // Six focus changes give six stops, and the final null focus speaks nothing and leaves speech
    // idle.
    EXPECT_EQ(speech->stopCount(), 6);
    EXPECT_FALSE(speech->isSpeaking());
}

TEST_F(FontColorThemeDialogControllerTest, ChoosingAnOptionChangesTheTheme)
{
    // Font option 0 is size 18.
    dialog.chooseFontSize(0);
    EXPECT_EQ(theme.fontSize(), 18);
    // Pair 3 is white on black, matching the "pair3" label spoken above.
    dialog.chooseColourPair(3, true);
    EXPECT_EQ(LocalSfStorage().getForegroundColor(), "white");
    EXPECT_EQ(LocalSfStorage().getBackgroundColor(), "black");
    EXPECT_EQ(dialog.flags(), (FontColorThemeDialogViewState{.isSmallFontSelected = true, .isWhiteOnBlackSelected = true}));
}

}  // namespace
