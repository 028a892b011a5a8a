/*
 * Sets up the widgets and fakes that the account forms' controllers run against. Each test starts
 * with a shown 1280×720 root, a stack navigator holding one "form" page, a reset shared server and
 * a support directory in a temporary folder. Services, navigator and theme are bundled into the
 * ScreenContext handed to controllers, so they are declared above it, because members are built in
 * declaration order. The helpers read the alert stack, press its Okay button and pump the virtual
 * scheduler until a condition holds.
 */
#pragma once

// A navigator with a page under the forms, the shared fake server and virtual time: what the
// account forms' controllers are tested on.
#include "core/util/dialogs/show_alert_dialog.h"
#include "core/util/routing/navigation_service.h"
#include "core/util/routing/screen_context.h"
#include "fake_server/sample_account.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_audio_player.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/named_page.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tavrinex::testing {

class AccountFormTest : public ::testing::Test {
protected:
    AccountFormTest()
    {
        // The server is shared by every test, so it is reset before anything here queues answers
        // or records requests.
        server.reset();
        // The destructor removes this variable again, so no later test inherits this fixture's
        // folder.
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("form", [] { return namedPage("form"); }));
    }
    ~AccountFormTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    // Only the login screen (an unnamed route) is left.
    bool onlyLoginLeft() const { return navigator.routeNames() == QStringList{QString()}; }

    // The messages of the open alerts, bottom first.
    QStringList openAlerts() const
    {
        QStringList messages;
        for (QWidget* widget : root.findChildren<QWidget*>()) {
            if (dynamic_cast<ShowAlertDialog*>(widget))
                messages << accessibleNamesWithin(widget).value(1);
        }
        return messages;
    }
    // With a depth under 2 only the form page is on the stack, so no alert is up. value(1) picks
    // the second accessible name, which is the message, and gives an empty string when there are
    // fewer names.
    QString topAlert() const { return navigator.depth() < 2 ? QString() : accessibleNamesWithin(navigator.topWidget()).value(1); }
    void pressOkay()
    {
        // Clicks the first button labelled "Okay" and stops there. When none is found, the failure
        // is recorded without ending the test.
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (button->text() == "Okay")
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        ADD_FAILURE() << "no Okay on top";
    }
    // Lets the network answer and what is due now run.
    bool settle(const std::function<bool()>& done)
    {
        // Each poll first runs the scheduler tasks due at the current virtual time, then asks the
        // condition. The result is whatever waitUntil returns.
        return waitUntil([&] {
            scheduler.runPending();
            return done();
        });
    }

    QTemporaryDir support;
    FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    VirtualScheduler scheduler;
    FakeTextToSpeechFactory speech;
    FakeAudioPlayerFactory players{scheduler};
    PlatformServices services{.scheduler = &scheduler, .audioPlayers = &players, .speech = &speech};
    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    HomeRepository repository{HomeRemoteDatasource::instance(), scheduler};
};

}  // namespace tavrinex::testing
