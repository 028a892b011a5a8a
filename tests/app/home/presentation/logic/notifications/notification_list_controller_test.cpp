/*
 * Tests NotificationListController on the PagedListControllerTest fixture's fake server and
 * navigator. open() builds the controller with routes that push labelled pages: an alert named
 * after the text and a details page named after the id. It then waits until loading has ended.
 * Tests queue server answers, tap rows by index and count the recorded listing GETs and mark-read
 * PATCHes. Tapping a row, marking it read and the reload that follows can all run before settle.
 */
#include "home/presentation/logic/notifications/notification_list_controller.h"

#include "support/event_loop_wait.h"
#include "support/log_capture.h"
#include "support/paged_list_controller_fixture.h"
#include "support/qstring_printer.h"

#include <gmock/gmock.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class NotificationListControllerTest : public PagedListControllerTest {
protected:
    std::unique_ptr<NotificationListController> open()
    {
        auto controller = std::make_unique<NotificationListController>(
            repository, navigator,
            NotificationListRoutes{[](const QString& text) { return Route::page("", [text] { return namedPage("alert " + text); }); },
                                   [](qint64 id) { return Route::page("", [id] { return namedPage("details " + QString::number(id)); }); }});
        settle(*controller);
        return controller;
    }
    static void settle(NotificationListController& controller)
    {
        // Both conditions are waited for, since a mark-read is followed by a reload of the list.
        ASSERT_TRUE(waitUntil([&] { return !controller.listState().value().loading && !controller.markReadBusy.value(); }));
    }
    std::size_t listings() const { return server.requests("GET", "notifications").size(); }
    std::size_t marks() const { return server.requests("PATCH", "notifications/:id/mark_read").size(); }
};

TEST_F(NotificationListControllerTest, OneWithoutARequestOpensTheAlertWhoseOkayMarksItReadAndReloadsPageOne)
{
    // resource_id absent, 0 and null all count as having no request, so each tap opens the alert
    // named after the description.
    server.enqueueAnswer("GET", "notifications",
                         {200, R"({"data":{"notifications":[{"id":1,"description":"absent"},{"id":2,"description":"zero","resource_id":0},)"
                               R"({"id":3,"description":"null","resource_id":null,"notification_type":"general"}],"total_count":3}})"});
    const auto controller = open();
    for (int index = 0; index < 3; ++index) {
        const auto& notification = (*controller->listState().value().rows)[static_cast<std::size_t>(index)];
        controller->onNotificationTapped(index);
        ASSERT_EQ(navigator.topWidget()->objectName(), "alert " + notification.description);
        navigator.pop();  // Escape: nothing marked
        EXPECT_EQ(marks(), 0U);
    }
    // pop(true) stands for Okay: notification 3 is marked read and page 1 is loaded again, with 10
    // per page.
    controller->onNotificationTapped(2);
    navigator.pop(true);  // "OKAY"
    settle(*controller);
    ASSERT_EQ(marks(), 1U);
    EXPECT_EQ(server.requests("PATCH", "notifications/:id/mark_read")[0].target, "/api/v2/notifications/3/mark_read");
    ASSERT_EQ(listings(), 2U);
    EXPECT_EQ(server.requests("GET", "notifications")[1].target, "/api/v2/notifications?per_page=10&page_no=1");
}

TEST_F(NotificationListControllerTest, OneAboutARequestOpensItsDetailsAndIsMarkedReadMeanwhile)
{
    server.enqueueAnswer("GET", "notifications",
                         {200, R"({"data":{"notifications":[{"id":8,"resource_id":42}],"total_count":1}})"});
    const auto controller = open();
    // Indexes -1 and 1 lie outside the one-row list, so the taps open nothing.
    for (const qsizetype outside : {qsizetype(-1), qsizetype(1)})
        controller->onNotificationTapped(outside);
    EXPECT_EQ(navigator.depth(), 1);

    controller->onNotificationTapped(0);
    EXPECT_EQ(navigator.topWidget()->objectName(), "details 42");
    EXPECT_TRUE(controller->markReadBusy.value());
    LogCapture log;
    // While the first mark is pending, a second is refused and logged; after settling there is one
    // mark, one reload, and the details page stays on top.
    controller->markNotificationAsRead("8");  // one at a time
    EXPECT_TRUE(log.lines(LogChannel::Developer).contains("mark as read already busy"));
    settle(*controller);
    EXPECT_EQ(marks(), 1U);
    EXPECT_EQ(listings(), 2U);
    EXPECT_EQ(navigator.topWidget()->objectName(), "details 42");
}

TEST_F(NotificationListControllerTest, AFailedMarkLeavesTheListAndAWrongKindFailsThePage)
{
    // The fake server's twelve give a first page of ten, with more pages left.
    const auto controller = open();  // the fake server's twelve
    EXPECT_EQ(controller->listState().value().rows->size(), 10U);
    EXPECT_TRUE(controller->pages().hasMorePages());
    // A mark that fails with 500 leaves the list as it was, with no second listing.
    server.enqueueAnswer("PATCH", "notifications/:id/mark_read", {500, R"({"message":"boom"})"});
    controller->markNotificationAsRead("11");
    settle(*controller);
    EXPECT_EQ(listings(), 1U);

    // notification_type is a number here, and the page load must end in the failure body.
    server.enqueueAnswer("GET", "notifications", {200, R"({"data":{"notifications":[{"id":1,"notification_type":4}],"total_count":11}})"});
    controller->loadNextPage();
    settle(*controller);
    EXPECT_EQ(pagedListBody(controller->listState().value(), true), PagedListBody::failure);
}

TEST_F(NotificationListControllerTest, TheDateLineIsTheDayTheServerNamesInUtcOrTheTextAsSent)
{
    // 23:30 UTC on 5 March is shown as day/month/year without leading zeros. A string that does
    // not parse, including an all-zero date, is shown as sent.
    EXPECT_EQ(notificationCreatedOnText("2025-03-05T23:30:00.000Z"), "Created on : 5/3/2025");
    EXPECT_EQ(notificationCreatedOnText("0000-00-00T00:00:00.000Z"), "Created on : 0000-00-00T00:00:00.000Z");
    EXPECT_EQ(notificationCreatedOnText("soon"), "Created on : soon");
}

}  // namespace
