/*
 * Checks FontColorThemeController, which keeps the font size and the foreground and background
 * colour names in LocalSfStorage and turns them into ThemeData. Constructing it reads the stored
 * choice. When a colour key is missing, it writes back the defaults of 26, "black" and "white",
 * replacing a stored size as well. setColors and setFontSize store the new value and notify
 * listeners only when it differs. A colour missing from the name table is kept in memory but
 * stored under the default names.
 */
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"

#include "support/fake_stores.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The three stored keys, with nullopt where a key is absent.
struct StoredTheme {
    std::optional<double> fontSize;
    std::optional<QString> foreground;
    std::optional<QString> background;

    bool operator==(const StoredTheme&) const = default;
};

// Reads through a fresh LocalSfStorage, so it reflects what was written, not a controller's cached
// values.
StoredTheme stored()
{
    const LocalSfStorage storage;
    return {storage.getFontSize(), storage.getForegroundColor(), storage.getBackgroundColor()};
}

class FontColorThemeControllerTest : public ::testing::Test {
protected:
    FakeStores stores;
};

// A plain TEST, because each case builds its own FakeStores so cases never see each other's stored
// values.
TEST(FontColorThemeController, StoredChoiceDecidesTheThemeAndMissingKeysBringBackTheDefaults)
{
    // before is what is stored ahead of construction, after is the stored state once the
    // controller exists, and theme is the resulting brightness, background, foreground and size.
    const struct {
        StoredTheme before;
        StoredTheme after;
        ThemeData theme;
    } cases[] = {
        {{}, {26.0, "black", "white"}, {Brightness::light, ThemeColors::white, ThemeColors::black, 26}},
        {{22.0, "white", "grey"}, {22.0, "white", "grey"}, {Brightness::dark, ThemeColors::grey, ThemeColors::white, 22}},
        {{22.0, {}, {}}, {26.0, "black", "white"}, {Brightness::light, ThemeColors::white, ThemeColors::black, 26}},
        {{18.0, "purple", "orange"}, {18.0, "purple", "orange"}, {Brightness::light, ThemeColors::orange, ThemeColors::black, 18}},
    };
    for (const auto& c : cases) {
        const FakeStores stores;
        LocalSfStorage storage;
        if (c.before.fontSize)
            storage.setFontSize(*c.before.fontSize);
        if (c.before.foreground)
            storage.setForegroundColor(*c.before.foreground);
        if (c.before.background)
            storage.setBackgroundColor(*c.before.background);

        // The constructor may write defaults, so the stored state is read only after it runs.
        const FontColorThemeController controller;
        // In the third case, size 22 without colours comes back as 26 because the defaults replace
        // all three keys.
        EXPECT_EQ(stored(), c.after) << c.after.fontSize.value_or(0);
        EXPECT_EQ(controller.activeTheme(), c.theme) << c.after.fontSize.value_or(0);
    }
}

TEST_F(FontColorThemeControllerTest, ChangesAreStoredAndNotifiedOnlyWhenTheyChangeSomething)
{
    FontColorThemeController controller;
    int notifications = 0;
    const Subscription listening = controller.addListener([&] { ++notifications; });

    // The background is the first argument: this stores foreground "white" and background "black".
    controller.setColors(ThemeColors::black, ThemeColors::white);  // "White on Black"
    EXPECT_EQ(stored(), (StoredTheme{26.0, "white", "black"}));
    EXPECT_EQ(controller.activeTheme().brightness, Brightness::dark);
    // The same pair again changes nothing, so the count stays at 1.
    controller.setColors(ThemeColors::black, ThemeColors::white);
    EXPECT_EQ(notifications, 1);

    controller.setColors(ThemeColors::orange, ThemeColors::black);  // "Black on Orange"
    EXPECT_EQ(stored(), (StoredTheme{26.0, "black", "orange"}));
    EXPECT_EQ(controller.activeTheme().brightness, Brightness::light);

    // 26 is already the stored size after the two colour changes, so no notification follows.
    controller.setFontSize(26);
    EXPECT_EQ(notifications, 2);
    controller.setFontSize(18);
    EXPECT_EQ(stored().fontSize, 18.0);
    EXPECT_EQ(notifications, 3);

    // A colour outside the table is kept but stored under the default names.
    controller.setColors(0xFF123456, 0xFF654321);
    // Only the colour names fall back, and the size of 18 is left as set.
    EXPECT_EQ(stored(), (StoredTheme{18.0, "black", "white"}));
    // In memory the unlisted background is kept exactly.
    EXPECT_EQ(controller.backgroundColor(), 0xFF123456u);
}

TEST_F(FontColorThemeControllerTest, ColourNamesFollowTheTable)
{
    const FontColorThemeController controller;
    EXPECT_EQ(controller.getStringValueForColor(ThemeColors::grey), "grey");
    EXPECT_EQ(controller.getStringValueForColor(ThemeColors::orange), "orange");
    // A value absent from the table has no name, even one close to a listed colour.
    EXPECT_EQ(controller.getStringValueForColor(0xFF9E9E9F), std::nullopt);
}

}  // namespace
