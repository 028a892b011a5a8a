/*
 * Tests the controller that loads one support request by id, shows it, speaks its lesson name
 * through its own speech engine, and cancels it. Each test starts with the fake server reset, the
 * support directory pointed at a fresh temporary folder, and a list page under a details page that
 * was pushed for a result. A successful cancel shows a confirmation, and pressing OK closes the
 * details page, so its value lands in `result`. `open` builds the controller and waits until its
 * first load has finished; `press` clicks a button on whatever screen is on top. The tests cover
 * the fetch, unreadable or refused answers, the status helpers, the creation date text and the
 * cancel flow.
 */
#include "home/presentation/logic/support_requests/contact_dovrel_details_controller.h"

#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/logic/support_requests/support_request_texts.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class ContactDovrelDetailsControllerTest : public ::testing::Test {
protected:
    ContactDovrelDetailsControllerTest()
    {
        // The server is shared by every test, so earlier answers and recorded requests are cleared
        // before each one.
        server.reset();
        // The variable is unset again in the destructor, so no later test sees a folder that
        // `QTemporaryDir` has already removed.
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("list", [] { return std::make_unique<QLabel>("list"); }));
        // The details page is pushed for a result, so closing it with a value stores that value in
        // `result`, which stays empty otherwise; the "list" page under it is all that remains
        // afterwards.
        navigator.pushForResult(Route::page("", [] { return std::make_unique<QLabel>("details"); }),
                                [this](const QVariant& value) { result = value; });
    }
    ~ContactDovrelDetailsControllerTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    // Uses EXPECT rather than ASSERT, so a load that never ends is reported but the controller is
    // still returned.
    std::unique_ptr<ContactDovrelDetailsController> open(qint64 id)
    {
        auto controller = std::make_unique<ContactDovrelDetailsController>(context, repository, id);
        EXPECT_TRUE(waitUntil([&] { return !controller->detailsState.value().loading; }));
        return controller;
    }
    // Only the top screen's buttons are searched, and the first one whose text matches is clicked;
    // no match records a non-fatal failure.
    void press(const QString& label)
    {
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (button->text() == label)
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        ADD_FAILURE() << "no " << label.toStdString() << " on top";
    }

    QTemporaryDir support;
    FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    VirtualScheduler scheduler;
    FakeTextToSpeechFactory speech;
    PlatformServices services{.scheduler = &scheduler, .speech = &speech};
    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    // The repository runs on the virtual scheduler, so its timing follows the test's clock.
    HomeRepository repository{HomeRemoteDatasource::instance(), scheduler};
    std::optional<QVariant> result;
};

TEST_F(ContactDovrelDetailsControllerTest, TheRequestIsShownAndItsLessonNameSpokenByItsOwnEngine)
{
    const auto controller = open(5);

    const auto& state = controller->detailsState.value();
    EXPECT_TRUE(state.started && state.loadedOk);
    ASSERT_TRUE(state.details.has_value());
    EXPECT_EQ(state.details->title, "Lesson related issue");
    // The endpoint is reached under the "/api/v2/" prefix.
    EXPECT_EQ(server.requests("GET", "complaints/5")[0].target, "/api/v2/complaints/5");
    // The controller makes exactly one engine of its own, with its own pitch.
    ASSERT_EQ(speech.engines().size(), 1U);
    const FakeTextToSpeech& engine = *speech.engines()[0];
    EXPECT_EQ(engine.pitch(), 1.1);
    controller->speakLessonName();
    EXPECT_EQ(engine.spokenTexts(), QStringList{"Home row"});
    // The single utterance comes with one stop of the engine.
    EXPECT_EQ(engine.stopCount(), 1);
}

TEST_F(ContactDovrelDetailsControllerTest, ARequestThatCannotBeReadOrFetchedFails)
{
    struct Case {
        const char* name;
        fake::FakeAnswer answer;
        bool logged;
    };
    const Case cases[] = {
        {"id as text", {200, R"({"data":{"complaint":{"id":"5"}}})"}, true},
        {"refused", {404, R"({"message":"Not found"})"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        server.enqueueAnswer("GET", "complaints/5", c.answer);
        const auto controller = open(5);
        // Either failure leaves only `started` set: no details, not loaded and no longer loading.
        EXPECT_EQ(controller->detailsState.value(), (ContactDovrelDetailsState{.started = true}));
        EXPECT_EQ(log.lines(LogChannel::Developer).join("\n").contains("Exception occur in creating user on server "), c.logged);
    }
    // Without "language_code" the request reads with an empty one.
    server.enqueueAnswer("GET", "complaints/5", {200, R"({"data":{"complaint":{"id":5,"status":"foo"}}})"});
    EXPECT_EQ(open(5)->detailsState.value().details->languageCode, "");
}

// Status matching ignores case ("Pending", "pending", "REJECTED"), and an unknown or empty status
// falls back to one shared colour; only pending can be cancelled.
TEST_F(ContactDovrelDetailsControllerTest, StatusChipColoursAndTheCancellableStatus)
{
    struct Case {
        QString status;
        QColor colour;
        bool cancellable;
    };
    const Case cases[] = {
        {"Pending", QColor(0xFF, 0x98, 0x00), true},      {"pending", QColor(0xFF, 0x98, 0x00), true},
        {"in_progress", QColor(0x21, 0x96, 0xF3), false}, {"REJECTED", QColor(0xF4, 0x43, 0x36), false},
        {"cancelled", QColor(0xF4, 0x43, 0x36), false},   {"Resolved", QColor(0x4C, 0xAF, 0x50), false},
        {"foo", QColor(0x9E, 0x9E, 0x9E), false},         {"", QColor(0x9E, 0x9E, 0x9E), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        EXPECT_EQ(getButtonTextColor(c.status), c.colour);
        EXPECT_EQ(isCancellable(c.status), c.cancellable);
    }
}

TEST_F(ContactDovrelDetailsControllerTest, TheCreationDateIsMonthDayYearOfTheInstantAsSent)
{
    // The month is not padded, while the day is padded to two characters with a space, so 5
    // December gives "12/ 5/2024".
    EXPECT_EQ(createdOnText(parseIsoDateTime("2024-12-05T10:00:00.000Z")), "Created on :12/ 5/2024");
    // 23:30 in UTC still gives 1 March, so the date is taken from the instant as it was sent.
    EXPECT_EQ(createdOnText(parseIsoDateTime("2024-03-01T23:30:00.000Z")), "Created on :3/ 1/2024");
}

TEST_F(ContactDovrelDetailsControllerTest, ACancelledRequestsConfirmationClosesTheScreenWithTrue)
{
    LogCapture log;
    const auto controller = open(5);
    controller->deleteRequest();
    // A second cancel sent while the first is running is refused and logged, so only one PATCH
    // reaches the server.
    controller->deleteRequest();  // while the first runs: refused
    // Depth 3 means list, details and the confirmation screen above them.
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 3; }));
    EXPECT_EQ(server.requests("PATCH", "complaints/5/cancel").size(), 1U);
    EXPECT_TRUE(log.lines(LogChannel::Developer).contains("Already busy in submitting data on server"));
    EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()).value(0), "Request Cancelled Successfully");

    // OK closes both the confirmation and the details page, which hands back true.
    press("OK");
    EXPECT_EQ(result, QVariant(true));
    EXPECT_EQ(navigator.routeNames(), QStringList{"list"});
}

TEST_F(ContactDovrelDetailsControllerTest, AFailedCancelShowsNothingAndMayBeTriedAgain)
{
    const auto controller = open(5);
    server.enqueueAnswer("PATCH", "complaints/5/cancel", {500, R"({"message":"down"})"});
    controller->deleteRequest();
    // Waits both for the failed PATCH and for the busy flag to drop, because a retry made while it
    // is still set would be refused.
    ASSERT_TRUE(waitUntil([&] { return server.requests("PATCH", "complaints/5/cancel").size() == 1U && !controller->cancelBusy.value(); }));
    // No confirmation appears after a 500 answer.
    EXPECT_EQ(navigator.depth(), 2);
    // With no queued answer, the retry gets the server's normal answer and the confirmation
    // appears.
    controller->deleteRequest();
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 3; }));
}

}  // namespace
