/*
 * Tests drive ForceUpdateCheck with fakes: a virtual scheduler for time, a source whose replies
 * the test delivers by hand, an installed version that can be changed, and a URL opener that can
 * be made to fail. Each test starts a check, answers it, advances virtual time and then reads the
 * navigator's depth. The tests pin several rules: the five-second wait before the dialog, which
 * versions bring it, that a second request is refused while one runs, that quick checks give one
 * dialog, and that nothing fires after the check or its holder lets it go.
 */
#include "core/util/force_update/force_update_check.h"

#include "core/util/common_functions/common_function_util.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_force_update_source.h"
#include "support/fake_window_services.h"
#include "support/qstring_printer.h"
#include "support/log_capture.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The check is declared last, so it is built after every service it is given and destroyed before
// them; moving it above them would leave it holding references to destroyed members.
class ForceUpdateCheckTest : public ::testing::Test {
protected:
    ForceUpdateCheckTest()
    {
        root.resize(1280, 720);
        // The list page puts depth at 1 before any test runs, so a depth of 2 means exactly one
        // route, the update dialog, above it.
        navigator.push(Route::page(QStringLiteral("Lesson list screen"), [] { return std::make_unique<QLabel>("list"); }));
    }

    // Runs one check that the server answers with `version` and `force`.
    void checkAgainst(const QString& version, bool force)
    {
        // The request is opened before the reply is delivered; CheckWhileOneRunsIsRefused counts
        // these requests on the source.
        check->isForceUpdateNeeded();
        source.answer(version, force);
    }
    // Depth 1 is the list page alone and depth 2 is the dialog over it;
    // NextCheckClosesTheDialogAndDecidesAgain relies on the dialog being popped to get back to 1.
    bool dialogShown() const { return navigator.depth() == 2; }

    QWidget root;
    StackNavigator navigator{root};
    VirtualScheduler scheduler;
    FakeForceUpdateSource source;
    // The installed version the reply is compared with; tests change it with setVersion before a
    // check.
    FakePackageInfo packageInfo{QStringLiteral("1.2.3")};
    FakeUrlOpener urlOpener;
    std::unique_ptr<ForceUpdateCheck> check =
        std::make_unique<ForceUpdateCheck>(ForceUpdateCheck::Services{scheduler, navigator, source, packageInfo, urlOpener});
};

// The reply alone ends loading and fills appVersion, but the dialog waits on virtual time: nothing
// at 4999 ms, the dialog at 5000 ms. Escape goes to the focused title and leaves the dialog in
// place, so it cannot be dismissed from the keyboard.
TEST_F(ForceUpdateCheckTest, ForcedNewerVersionShowsTheUpdateDialogFiveSecondsLaterAndEscapeKeepsIt)
{
    showActive(root);
    checkAgainst("1.2.4", true);
    EXPECT_FALSE(check->forceUpdateState.value().isLoading);
    EXPECT_EQ(check->appVersion, "1.2.3");
    scheduler.advance(4999);
    EXPECT_FALSE(dialogShown());
    scheduler.advance(1);
    ASSERT_TRUE(dialogShown());
    EXPECT_TRUE(check->updateDialogShown);

    const AccessibleElement dialog = accessibleElement(navigator.topWidget());
    EXPECT_EQ(dialog.role, QAccessible::Dialog);
    EXPECT_EQ(dialog.name, "");  // the focused title says it, once
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Update Required", true}));
    EXPECT_EQ(accessibleDescription(QApplication::focusWidget()), "Please update to continue using the app");
    EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()),
              QStringList({"Update Required", "Please update to continue using the app", "Update Now"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(dialogShown());
}

// A new check closes the open dialog at once and returns to loading; the same reply shows it again
// 5000 ms later. Once the installed version is raised to 1.2.4, a reply asking for 1.2.4 brings no
// dialog even after 10000 ms.
TEST_F(ForceUpdateCheckTest, NextCheckClosesTheDialogAndDecidesAgain)
{
    checkAgainst("1.2.4", true);
    scheduler.advance(5000);
    ASSERT_TRUE(dialogShown());

    check->isForceUpdateNeeded();
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(check->updateDialogShown);
    EXPECT_TRUE(check->forceUpdateState.value().isLoading);
    source.answer("1.2.4", true);
    scheduler.advance(5000);
    EXPECT_TRUE(dialogShown());

    check->isForceUpdateNeeded();
    packageInfo.setVersion("1.2.4");
    source.answer("1.2.4", true);
    scheduler.advance(10000);
    EXPECT_FALSE(dialogShown());
}

TEST_F(ForceUpdateCheckTest, NoDialogWhenTheUpdateIsNotForcedOrNotNewerOrTheCheckFails)
{
    // Each row is installed version, required version and force flag. None brings a dialog,
    // including 1.100.0 against 2.0.0 and an installed 1.2 against 1.2.4.
    const struct {
        const char* installed;
        const char* required;
        bool force;
    } cases[] = {
        {"1.2.3", "1.2.4", false}, {"1.10.0", "1.9.99", true}, {"1.100.0", "2.0.0", true},
        {"1.2.3", "1.2", true},    {"1.2.3", "1.2.3", true},  {"1.2", "1.2.4", true},
    };
    for (const auto& c : cases) {
        packageInfo.setVersion(c.installed);
        checkAgainst(c.required, c.force);
        scheduler.advance(10000);
        EXPECT_FALSE(dialogShown()) << c.installed << " " << c.required;
        EXPECT_FALSE(check->forceUpdateState.value().isLoading);
    }
    // A failed request also ends loading and shows nothing.
    check->isForceUpdateNeeded();
    source.fail("Something went wrong, please try again");
    scheduler.advance(10000);
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(check->forceUpdateState.value().isLoading);
}

// The second call comes before any reply and makes no request; once the first is answered, a third
// call opens a second request.
TEST_F(ForceUpdateCheckTest, CheckWhileOneRunsIsRefused)
{
    check->isForceUpdateNeeded();
    check->isForceUpdateNeeded();
    EXPECT_EQ(source.requests(), 1);
    source.answer("1.2.4", true);
    check->isForceUpdateNeeded();
    EXPECT_EQ(source.requests(), 2);
}

TEST_F(ForceUpdateCheckTest, ChecksInQuickSuccessionShowOneDialog)
{
    // The second check is answered 2000 ms into the first one's five-second wait; after 10000 ms
    // more, depth 2 shows that only one dialog was pushed.
    checkAgainst("1.2.4", true);
    scheduler.advance(2000);
    checkAgainst("1.2.4", true);
    scheduler.advance(10000);
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(ForceUpdateCheckTest, UpdateNowOpensTheHomePageAndTheDialogStaysWhenThatFails)
{
    LogCapture log;
    checkAgainst("1.2.4", true);
    scheduler.advance(5000);
    auto* updateNow = navigator.topWidget()->findChild<QPushButton*>();
    ASSERT_NE(updateNow, nullptr);
    EXPECT_EQ(accessibleElement(updateNow).role, QAccessible::Button);

    // The first click succeeds and the second fails, yet both URLs are recorded; the failure only
    // writes a log line, and the dialog stays.
    updateNow->click();
    urlOpener.failWith("no browser");
    updateNow->click();
    EXPECT_EQ(urlOpener.opened(), QStringList({"https://www.tavrinex.app/", "https://www.tavrinex.app/"}));
    EXPECT_TRUE(log.allLines().contains("Error in launching url no browser"));
    EXPECT_TRUE(dialogShown());
}

// Without a check, the shared util makes no request and reports "Loading..." as the version; once
// given one, it forwards calls and state to it. Handing it nullptr at the end restores those
// defaults, so the shared instance is left as the other tests expect to find it.
TEST_F(ForceUpdateCheckTest, CommonFunctionUtilRunsTheCheckItIsGiven)
{
    CommonFunctionUtil& util = CommonFunctionUtil::shared();
    util.isForceUpdateNeeded();
    util.getAppVersion();
    EXPECT_EQ(source.requests(), 0);
    EXPECT_EQ(util.appVersion(), "Loading...");

    // The fixture's check pointer is empty from here on, so the rest of the test reads state only
    // through util.
    util.setForceUpdateCheck(std::move(check));
    util.isForceUpdateNeeded();
    EXPECT_TRUE(util.forceUpdateState().value().isLoading);
    source.answer("1.2.4", true);
    scheduler.advance(5000);
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(util.updateDialogShown());
    EXPECT_EQ(util.appVersion(), "1.2.3");

    util.setForceUpdateCheck(nullptr);
    EXPECT_FALSE(util.updateDialogShown());
    EXPECT_FALSE(util.forceUpdateState().value().isLoading);
    EXPECT_EQ(util.appVersion(), "Loading...");
}

// The first reply starts the five-second wait, and the second call opens a request that is still
// unanswered when the check is destroyed. Depth 1 after the late reply and 10000 ms shows that
// neither the timer nor the reply reaches it.
TEST_F(ForceUpdateCheckTest, NothingFiresAfterTheCheckIsReleased)
{
    checkAgainst("1.2.4", true);
    check->isForceUpdateNeeded();
    check.reset();
    source.answer("1.2.4", true);
    scheduler.advance(10000);
    EXPECT_EQ(navigator.depth(), 1);
}

}  // namespace
