#include "home/presentation/view/components/font_color_theme_dialog.h"

#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class FontColorThemeDialogTest : public ::testing::Test {
protected:
    FontColorThemeDialogTest()
    {
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("", [] { return std::make_unique<QLabel>("login"); }));
        // The dialog is shown over a base page, so depth 1 in a test means it has closed.
        FontColorThemeDialog::show(navigator, theme, speechFactory);
    }

    // The most recently created engine is the dialog's, since the factory lists engines in
    // creation order.
    FakeTextToSpeech& speech() const { return *speechFactory.engines().back(); }
    // Options are matched by accessible name and yield nullptr when none matches.
    QCheckBox* option(const QString& name) const
    {
        for (auto* box : navigator.topWidget()->findChildren<QCheckBox*>()) {
            if (box->accessibleName() == name)
                return box;
        }
        return nullptr;
    }

    // Declaration order builds the stores before the theme controller and the root before the
    // navigator.
    FakeStores stores;
    FontColorThemeController theme;
    FakeTextToSpeechFactory speechFactory;
    QWidget root;
    StackNavigator navigator{root};
};

// The dialog speaks itself, so the screen reader finds nothing to say anywhere in it, the dialog
// around it included.
TEST_F(FontColorThemeDialogTest, OnlyTheDialogSpeaksItsTitleAndTheFocusedOption)
{
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(speech().spokenTexts(), QStringList{"Showing accessibility options"});
    // Only the login page's label is named in the accessible tree, so the screen reader has
    // nothing in the dialog to read.
    EXPECT_EQ(namesInAccessibleTree(root), QStringList{"login"});
    EXPECT_TRUE(option("Font size large")->isChecked());
    EXPECT_TRUE(option("Black on White")->isChecked());

    // Two Tabs from the opening focus reach "Font size medium", which the dialog then speaks with
    // its state.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), option("Font size medium"));
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(speech().spokenTexts().back(), "Font size medium ,not selected");
    EXPECT_EQ(speech().language(), "en-US");
}

TEST_F(FontColorThemeDialogTest, ChoosingAPairStoresItAndClosesTheDialog)
{
    QTest::mouseClick(option("White on Black"), Qt::LeftButton);
    // One click stores the pair and closes the dialog back to the login page.
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(LocalSfStorage().getForegroundColor(), "white");
    EXPECT_EQ(LocalSfStorage().getBackgroundColor(), "black");
    EXPECT_EQ(theme.activeTheme().brightness, Brightness::dark);
}

TEST_F(FontColorThemeDialogTest, ChoosingTheCurrentOptionOnlyClosesTheDialog)
{
    int notifications = 0;
    // The subscription keeps the listener attached for this test, counting theme change
    // notifications.
    const Subscription listening = theme.addListener([&] { ++notifications; });
    option("Font size large")->setFocus();
    QTest::keyClick(option("Font size large"), Qt::Key_Space);
    EXPECT_EQ(navigator.depth(), 1);
    // Re-choosing the checked option closes the dialog without notifying listeners; the large font
    // size stays 26.
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(theme.fontSize(), 26);
}

}  // namespace
