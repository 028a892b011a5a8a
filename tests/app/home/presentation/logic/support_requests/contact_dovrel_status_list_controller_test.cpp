/*
 * Tests the paged list of support requests: pages of ten are fetched from the complaints endpoint,
 * the page count follows `total_count`, later pages are appended, and taps open a details route
 * chosen by row. `requestJson` and `page` build the server's JSON for a page of rows. The fixture
 * opens the controller with routes whose pages carry names, so the top widget's object name shows
 * which one opened, and `settle` waits until a load has ended. The cases cover paging, later pages
 * that fail or come back empty, reloading page one after a screen above returns a result,
 * out-of-range taps, and the fake server's own store.
 */
#include "home/presentation/logic/support_requests/contact_dovrel_status_list_controller.h"

#include "support/event_loop_wait.h"
#include "support/log_capture.h"
#include "support/paged_list_controller_fixture.h"
#include "support/qstring_printer.h"

#include <gmock/gmock.h>

#include <string>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

std::string requestJson(int id)
{
    // The id is used both as the numeric id and inside the unique id, so request 3 carries "R3".
    return R"({"id":)" + std::to_string(id) + R"(,"title":"App  related issue","status":"pending","unique_id":"R)" +
           std::to_string(id) + R"(","created_at":"2024-12-05T10:00:00.000Z"})";
}

// A page of the listing: requests first .. first + count - 1, and total_count when given.
fake::FakeAnswer page(int first, int count, std::optional<int> total)
{
    std::string rows;
    // The rows are joined by commas, so page(1, 2, 2) lists requests 1 and 2.
    for (int id = first; id < first + count; ++id) {
        if (!rows.empty())
            rows += ',';
        rows += requestJson(id);
    }
    std::string data = R"({"complaints":[)" + rows + "]";
    if (total)
        data += R"(,"total_count":)" + std::to_string(*total);
    // The first closing brace ends the object that holds the rows and the second ends the outer
    // object; `total_count` is left out when no total is given.
    return {200, R"({"data":)" + data + "}}"};
}

class ContactDovrelStatusListControllerTest : public PagedListControllerTest {
protected:
    std::unique_ptr<ContactDovrelStatusListController> open()
    {
        // The first route builds the new-request form, and the second builds the details page for
        // the id it is given.
        auto controller = std::make_unique<ContactDovrelStatusListController>(
            repository, navigator,
            ContactDovrelStatusListRoutes{
                [] { return Route::page("", [] { return namedPage("form"); }); },
                [](qint64 id) { return Route::page("", [id] { return namedPage("details " + QString::number(id)); }); }});
        settle(*controller);
        return controller;
    }
    // Static and ASSERT-based, so a load that never ends fails the current test at that point.
    static void settle(ContactDovrelStatusListController& controller)
    {
        ASSERT_TRUE(waitUntil([&] { return !controller.listState().value().loading; }));
    }
    static std::vector<qint64> ids(const ContactDovrelStatusListController& controller)
    {
        std::vector<qint64> shown;
        // A list with no rows yields an empty vector.
        for (const auto& request : controller.pages().listState.value().rows.value_or(std::vector<ContactDovrelDetailsModel>{}))
            shown.push_back(request.id);
        return shown;
    }
    std::size_t listings() const { return server.requests("GET", "complaints").size(); }
};

TEST_F(ContactDovrelStatusListControllerTest, PagesFollowTheTotalCount)
{
    struct Case {
        std::optional<int> total;
        int rows;
        int pages;
        bool endRow;
        bool empty;
    };
    const Case cases[] = {
        {21, 10, 3, true, false}, {20, 10, 2, true, false}, {11, 10, 2, true, false}, {10, 10, 1, false, false},
        {1, 1, 1, false, false},  {0, 3, 0, false, true},   {std::nullopt, 3, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total.value_or(-1));
        server.enqueueAnswer("GET", "complaints", page(1, c.rows, c.total));
        const auto controller = open();
        const auto& state = controller->pages().listState.value();
        EXPECT_EQ(controller->pages().totalPages(), c.pages);
        EXPECT_EQ(controller->pages().hasMorePages(), c.endRow);
        EXPECT_TRUE(state.loadedOk);
        EXPECT_EQ(!state.rows.has_value(), c.empty);
        EXPECT_EQ(pagedListBody(state, true), c.empty ? PagedListBody::empty : PagedListBody::rows);
    }
    // The first request asks for page 1 with ten rows per page.
    EXPECT_EQ(server.requests("GET", "complaints")[0].target, "/api/v2/complaints?per_page=10&page_no=1");
}

TEST_F(ContactDovrelStatusListControllerTest, LaterPagesAppendOnceEachAndTheEndRowGoesWithTheLast)
{
    // A total of 25 gives three pages, the last one holding 5 rows.
    server.enqueueAnswer("GET", "complaints", page(1, 10, 25));
    server.enqueueAnswer("GET", "complaints", page(11, 10, 25));
    server.enqueueAnswer("GET", "complaints", page(21, 5, 25));
    const auto controller = open();

    controller->loadNextPage();
    controller->loadNextPage();  // while page 2 loads: dropped, the page number stays
    // The dropped call leaves the second load running and the ten rows of page one in place.
    EXPECT_TRUE(controller->listState().value().loading);
    EXPECT_EQ(ids(*controller).size(), 10U);
    EXPECT_EQ(controller->pages().pageNumber(), 2);
    settle(*controller);
    controller->loadNextPage();
    settle(*controller);
    controller->loadNextPage();  // past the last page: nothing

    std::vector<qint64> expected(25);
    std::iota(expected.begin(), expected.end(), 1);
    // All three pages are appended in order as ids 1 to 25, and the call made after the last page
    // sends no fourth request.
    EXPECT_EQ(ids(*controller), expected);
    EXPECT_FALSE(controller->pages().hasMorePages());
    ASSERT_EQ(listings(), 3U);
    EXPECT_EQ(server.requests("GET", "complaints")[2].target, "/api/v2/complaints?per_page=10&page_no=3");
}

TEST_F(ContactDovrelStatusListControllerTest, AnEmptyOrFailedLaterPageDropsTheRowsShown)
{
    struct Case {
        const char* name;
        fake::FakeAnswer secondPage;
        PagedListBody body;
    };
    // With a total of 11 there is a second page; if that page is empty, refused, unreadable or has
    // no rows array, every row shown so far is dropped. An empty page shows the empty body and the
    // others show the failure body.
    const Case cases[] = {
        {"empty", page(11, 0, 11), PagedListBody::empty},
        {"refused", {500, R"({"message":"boom"})"}, PagedListBody::failure},
        {"unreadable", {200, R"({"data":{"complaints":[{"id":"12"}],"total_count":11}})"}, PagedListBody::failure},
        {"without rows", {200, R"({"data":{"total_count":11}})"}, PagedListBody::failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        server.enqueueAnswer("GET", "complaints", page(1, 10, 11));
        server.enqueueAnswer("GET", "complaints", c.secondPage);
        const auto controller = open();
        controller->loadNextPage();
        settle(*controller);
        EXPECT_FALSE(controller->listState().value().rows.has_value());
        EXPECT_EQ(pagedListBody(controller->listState().value(), true), c.body);
        // Only the two answers that fail while being parsed leave the exception line in the
        // developer log.
        const bool thrown = std::string(c.name) == "unreadable" || std::string(c.name) == "without rows";
        EXPECT_EQ(log.lines(LogChannel::Developer).join("\n").contains("Exception occured in fetching status list from server Exception occur in lesson_model in parsing json "),
                  thrown);
    }
}

TEST_F(ContactDovrelStatusListControllerTest, OnlyAResultFromAScreenAboveReloadsPageOneWhileTheOldRowsStay)
{
    // A total of 12 gives a second page of two rows.
    server.enqueueAnswer("GET", "complaints", page(1, 10, 12));
    server.enqueueAnswer("GET", "complaints", page(11, 2, 12));
    const auto controller = open();
    controller->loadNextPage();
    settle(*controller);

    controller->navigateToContactDovrelScreen();
    EXPECT_EQ(navigator.topWidget()->objectName(), "form");
    navigator.pop();
    // Index 11 is the twelfth row, so the details page for id 12 opens.
    controller->onTicketTapped(11);
    EXPECT_EQ(navigator.topWidget()->objectName(), "details 12");
    navigator.pop();
    // Popping without a value reloads nothing: still the same two listings.
    EXPECT_EQ(listings(), 2U);

    server.enqueueAnswer("GET", "complaints", page(1, 10, 13));
    controller->navigateToContactDovrelScreen();
    // Popping the form with a value starts a reload of page one, while the twelve old rows stay
    // visible until it ends.
    navigator.pop(true);
    EXPECT_TRUE(controller->listState().value().loading);
    EXPECT_EQ(ids(*controller).size(), 12U);
    EXPECT_EQ(pagedListBody(controller->listState().value(), true), PagedListBody::rows);
    settle(*controller);
    EXPECT_EQ(ids(*controller).size(), 10U);
    // After the reload, only page one's ten rows remain, and the new total of 13 gives two pages.
    EXPECT_EQ(controller->pages().pageNumber(), 1);
    EXPECT_EQ(controller->pages().totalPages(), 2);
    EXPECT_EQ(server.requests("GET", "complaints").back().target, "/api/v2/complaints?per_page=10&page_no=1");
}

TEST_F(ContactDovrelStatusListControllerTest, ARowIndexOutsideTheRowsOpensNothing)
{
    server.enqueueAnswer("GET", "complaints", page(1, 2, 2));
    const auto controller = open();
    // Negative indices and indices past the two rows push nothing.
    for (const qsizetype index : {qsizetype(-1), qsizetype(2), qsizetype(100)})
        controller->onTicketTapped(index);
    EXPECT_EQ(navigator.depth(), 1);
    controller->onTicketTapped(1);
    EXPECT_EQ(navigator.topWidget()->objectName(), "details 2");
}

TEST_F(ContactDovrelStatusListControllerTest, TheFakeServerKeepsWhatItIsSent)
{
    // No answers are queued, so the fake server answers from its own store, which keeps what it is
    // sent.
    for (int n = 0; n < 10; ++n) {
        std::optional<bool> sent;
        ContactDovrelUsercase(repository).call("", "request " + QString::number(n), "App  related issue",
                                               [&sent](const Outcome<APIResponse>& o) { sent = o.value().success() != nullptr; });
        ASSERT_TRUE(waitUntil([&] { return sent.has_value(); }));
    }
    std::optional<bool> cancelled;
    // Request 5 is cancelled through the cancel use case.
    ContactDovrelCancelCase(repository).call("5", [&](const Outcome<APIResponse>& o) { cancelled = o.value().success() != nullptr; });
    ASSERT_TRUE(waitUntil([&] { return cancelled.has_value(); }));

    const auto controller = open();
    // Rows come newest first, and the ten requests just sent fill page one as ids 15 down to 6.
    EXPECT_EQ(ids(*controller), (std::vector<qint64>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
    EXPECT_EQ(controller->pages().totalPages(), 2);
    controller->loadNextPage();
    settle(*controller);
    const auto& rows = *controller->listState().value().rows;
    // Page two holds one row, so eleven rows in all; the newest row holds the last description
    // sent, and the oldest, request 5, now shows as cancelled.
    ASSERT_EQ(rows.size(), 11U);
    EXPECT_EQ(rows.front().description, "request 9");
    EXPECT_EQ(rows.back().uniqueId, "CR-5");
    EXPECT_EQ(rows.back().status, "cancelled");
}

}  // namespace
