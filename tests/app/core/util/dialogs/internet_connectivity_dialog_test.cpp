/*
 * Exercises the no-internet dialog raised through DioHandler on a real stack navigator. The
 * request waits for the scheduler's next run, and the shown dialog must carry its title, advice
 * and two buttons for a screen reader. Only Retry or Close may dismiss it, and each removes the
 * dialog before its action runs. A missing navigator, either at the request or when the deferred
 * step runs, means nothing is shown and no action fires. A separate test checks the bounds the
 * dialog's look gives its panel for several window sizes.
 */
#include "core/util/dialogs/internet_connectivity_dialog.h"
#include "core/util/http/dio_handler.h"
#include "core/util/routing/navigation_service.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

const QString advice = "Please check your internet connection and try again.";

class InternetConnectivityDialogTest : public ::testing::Test {
protected:
    // The list page gives the dialog something to lie over, so depth 2 means one dialog is shown;
    // DioHandler gets the scheduler so the deferred show runs only when the test asks.
    InternetConnectivityDialogTest()
    {
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
        NavigationService::setNavigator(&navigator);
        DioHandler::shared().setPlatform(&scheduler, nullptr);
    }
    // Both are process-wide, so they are cleared before the fixture's navigator and scheduler are
    // destroyed.
    ~InternetConnectivityDialogTest() override
    {
        NavigationService::setNavigator(nullptr);
        DioHandler::shared().setPlatform(nullptr, nullptr);
    }

    // Presses every button on the top screen whose text matches, using the Space key as a keyboard
    // user would.
    void press(const QString& label) const
    {
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (button->text() == label)
                QTest::keyClick(button, Qt::Key_Space);
        }
    }
    bool dialogShown() const { return navigator.depth() == 2; }

    QWidget root;
    StackNavigator navigator{root};
    VirtualScheduler scheduler;
};

TEST_F(InternetConnectivityDialogTest, OnlyItsButtonsCloseItEachBeforeItsActionRuns)
{
    std::vector<QString> actions;
    // Declared before it is assigned so that onRetry can capture it by reference and raise the
    // dialog again.
    std::function<void()> offerRetry;
    auto onClose = [&] {
        actions.push_back(dialogShown() ? "close over the dialog" : "close");
    };
    // Recording whether the dialog is still shown proves it was removed before the action ran.
    auto onRetry = [&] {
        actions.push_back(dialogShown() ? "retry over the dialog" : "retry");
        offerRetry();  // the retried fetch fails again
    };
    offerRetry = [&] { DioHandler::shared().showInternetConnectivityDialog(onClose, onRetry); };

    offerRetry();
    EXPECT_FALSE(dialogShown());  // after the next frame
    scheduler.runPending();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(accessibleElement(navigator.topWidget()).role, QAccessible::Dialog);
    // The dialog carries no name of its own; the focused title field announces it.
    EXPECT_EQ(accessibleElement(navigator.topWidget()).name, "");
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "No Internet Connection", true}));
    EXPECT_EQ(accessibleDescription(QApplication::focusWidget()), advice);
    EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), QStringList({"No Internet Connection", advice, "Retry", "Close"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::mouseClick(navigator.topWidget(), Qt::LeftButton, {}, QPoint(5, 5));  // outside the panel
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(actions.empty());

    press("Retry");
    EXPECT_EQ(actions, std::vector<QString>{"retry"});
    scheduler.runPending();
    // Depth 2 again means the first dialog was removed rather than stacked under the new one.
    ASSERT_TRUE(dialogShown());  // a fresh one, alone over the list
    EXPECT_EQ(focusedElement().name, "No Internet Connection");

    press("Close");
    scheduler.runPending();
    EXPECT_EQ(actions, (std::vector<QString>{"retry", "close"}));
    EXPECT_EQ(navigator.routeNames(), QStringList{"Lesson list screen"});
}

TEST_F(InternetConnectivityDialogTest, WithoutAScreenNothingIsShownAndNoActionRuns)
{
    int actions = 0;
    NavigationService::setNavigator(nullptr);
    DioHandler::shared().showInternetConnectivityDialog([&] { ++actions; }, [&] { ++actions; });
    // With no navigator the request is dropped at once, and nothing is even queued.
    EXPECT_EQ(scheduler.pendingCount(), 0u);

    NavigationService::setNavigator(&navigator);
    DioHandler::shared().showInternetConnectivityDialog([&] { ++actions; }, [&] { ++actions; });
    NavigationService::setNavigator(nullptr);  // the application went before the frame was drawn
    scheduler.runPending();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(actions, 0);
}

TEST(InternetConnectivityDialogLookTest, PanelIsBoundedByTheWindow)
{
    const struct {
        QSize window;
        int maximumWidth;
        int minimumHeight;
        int maximumHeight;
    } cases[] = {
        {{1280, 720}, 448, 200, 216},
        {{1000, 500}, 350, 200, 200},  // 30 % is below 200: raised
        {{800, 200}, 280, 160, 160},   // 200 is above 80 %: lowered
    };
    // Expected widths are 35 % of the window width, so 1280 gives 448. The maximum height is 30 %
    // of the window height raised to at least 200: 500 gives 150, so both limits are 200. Both
    // limits are then held to 80 % of the height: 200 gives 160.
    for (const auto& c : cases) {
        QWidget surface;
        InternetConnectivityDialog::look().fitSurface(surface, c.window);
        EXPECT_EQ(surface.maximumWidth(), c.maximumWidth) << c.window.width();
        EXPECT_EQ(surface.minimumHeight(), c.minimumHeight) << c.window.width();
        EXPECT_EQ(surface.maximumHeight(), c.maximumHeight) << c.window.width();
    }
}

}  // namespace
