/*
 * Tests DownloadingDialog as a route pushed over a page on a StackNavigator. The checks cover its
 * percentage rounding, the progress form's accessible text, bar, label and fixed surface size, and
 * its refusal of Escape. They also cover the too-many-attempts form, which closes with true only
 * on an Escape release or Ok and then clears Constants::evaluationInProgress. Each test starts
 * with an active 1280x720 root holding one lesson page, so an open dialog means depth 2.
 */
#include "core/util/dialogs/downloading_dialog.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_keyboard.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// FakeKeyboard takes numeric key codes, so the escape key's text form is parsed as an unsigned
// number.
const std::uint64_t escapeKey = named_keys::escape.toString().toULongLong();

class DownloadingDialogTest : public ::testing::Test {
protected:
    DownloadingDialogTest()
    {
        root.resize(1280, 720);
        showActive(root);
        // The base page keeps depth 1 under the dialogs, so closing one is seen as a return to
        // depth 1.
        navigator.push(Route::page("", [] { return std::make_unique<QLabel>("lesson"); }));
    }

    // Finds the child named "dialogSurface" in the topmost widget and gives its size.
    QSize surfaceSize() const { return navigator.topWidget()->findChild<QFrame*>("dialogSurface")->size(); }

    QWidget root;
    StackNavigator navigator{root};
    FakeKeyboard keyboard;
};

TEST_F(DownloadingDialogTest, PercentageIsRoundedHalfAwayFromZero)
{
    // Exact halves go up, as 0.125 (12.5) shows 13, while 0.124 (12.4) shows 12; the ends give 0%
    // and 100%.
    const struct {
        double progressValue;
        const char* shown;
    } cases[] = {{0.125, "13%"}, {0.975, "98%"}, {0.5, "50%"}, {0.0, "0%"}, {1.0, "100%"}, {0.124, "12%"}};
    for (const auto& c : cases)
        EXPECT_EQ(DownloadingDialog::percentageText(c.progressValue), c.shown) << c.progressValue;
}

TEST_F(DownloadingDialogTest, ProgressFormAnnouncesItsMessageAndHidesBarAndPercentage)
{
    const struct {
        const char* name;
        std::optional<QString> message;
        std::optional<double> progressValue;
        QString shownPercentage;  // empty: none shown
        QStringList heard;
    } cases[] = {
        {"stage with progress", QString("Downloading Data"), 0.125, "13%", {"Downloading Data"}},
        {"stage without progress", QString("Extracting Media"), std::nullopt, "", {"Extracting Media"}},
        {"bar alone", std::nullopt, 0.5, "50%", {}},
    };
    for (const auto& c : cases) {
        // Each case pushes a fresh dialog over the base page and pops it at the end.
        navigator.push(DownloadingDialog::route({.message = c.message, .progressValue = c.progressValue}, navigator, keyboard));
        QWidget* dialog = navigator.topWidget();
        // The message is the only accessible name heard; with no message, as in the bar-alone
        // case, nothing is heard.
        EXPECT_EQ(accessibleNamesWithin(dialog), c.heard) << c.name;
        if (c.message) {
            // The message takes the focus as editable text, so it is the element the screen reader
            // lands on.
            EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, *c.message, true})) << c.name;
        }

        auto* bar = dialog->findChild<QProgressBar*>();
        ASSERT_TRUE(bar) << c.name;
        EXPECT_EQ(bar->maximum(), c.progressValue ? 100 : 0) << c.name;  // 0: runs without a value
        auto* percentage = dialog->findChild<QLabel*>();
        // A missing label counts as an empty text, which matches the cases that show no
        // percentage.
        EXPECT_EQ(percentage ? percentage->text() : QString(), c.shownPercentage) << c.name;
        if (percentage) {
            // Where a percentage is shown, the bar is a Client element with no name of its own.
            EXPECT_EQ(accessibleElement(bar), (AccessibleElement{QAccessible::Client, QString(), false})) << c.name;
        }
        // Every progress form has the same 384x216 surface.
        EXPECT_EQ(surfaceSize(), QSize(384, 216)) << c.name;

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the back action is refused
        // Escape leaves the dialog open at depth 2, so the test pops it itself.
        EXPECT_EQ(navigator.depth(), 2) << c.name;
        navigator.pop();
    }
}

TEST_F(DownloadingDialogTest, TooManyAttemptsClosesWithTrueOnlyWhenEscapeIsReleasedOrOkPressed)
{
    // Closing by releasing Escape and by pressing Ok are each tried once.
    for (const bool byEscape : {true, false}) {
        // Set before each round, since closing the form clears it.
        Constants::evaluationInProgress = true;
        std::vector<QVariant> results;
        const DownloadingDialogFields fields{.items = {QVariant("a lesson's list")}, .tooManyAttempts = true};
        // The callback collects each value the dialog closes with, so a second close would show as
        // a second entry.
        navigator.pushForResult(DownloadingDialog::route(fields, navigator, keyboard),
                                [&](const QVariant& result) { results.push_back(result); });
        EXPECT_EQ(accessibleElement(navigator.topWidget()).role, QAccessible::Dialog);
        EXPECT_EQ(accessibleElement(navigator.topWidget()).name, "");  // the focused field says it
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, tooManyAttemptsMessage, true}));
        EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), QStringList({tooManyAttemptsMessage, "Ok"}));
        // This form is 768 wide, twice the progress form's width.
        EXPECT_EQ(surfaceSize(), QSize(768, 216));

        keyboard.press(escapeKey);  // pressed and held
        keyboard.repeat(escapeKey);
        keyboard.tap('a');
        QTest::mouseClick(navigator.topWidget(), Qt::LeftButton, {}, QPoint(5, 5));  // outside the panel
        // A held and repeated Escape, another key and a click outside the panel neither close the
        // form nor clear the flag.
        EXPECT_TRUE(results.empty()) << byEscape;
        EXPECT_TRUE(Constants::evaluationInProgress) << byEscape;

        if (byEscape) {
            keyboard.release(escapeKey);
        } else {
            navigator.topWidget()->findChild<QPushButton*>()->click();
            keyboard.release(escapeKey);  // reaches the closed panel, which stays closed
        }
        // Exactly one true either way, so the Escape release after Ok delivers no second result.
        EXPECT_EQ(results, std::vector<QVariant>{QVariant(true)}) << byEscape;
        EXPECT_FALSE(Constants::evaluationInProgress) << byEscape;
        EXPECT_EQ(navigator.depth(), 1) << byEscape;
    }
}

}  // namespace
