/*
 * Tests the lesson progress list and the attempts of one lesson against pages from the fake
 * server. record and page build the JSON those endpoints answer with. open builds the list
 * controller with an attempts route whose label names the row's id, then waits for loading to end.
 * The list is fetched ten rows a page, filtered by search text and announced cell by cell through
 * the fake speech engine after a pause. The clock is a manual one tied to the virtual scheduler,
 * so timed speech runs only when the test advances time.
 */
#include "home/presentation/logic/progress_list/user_lesson_progress_details_controller.h"
#include "home/presentation/logic/progress_list/user_lesson_progress_status_list_controller.h"

#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/stack_navigator.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/manual_clock.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <string>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// A progress record of lesson number `number` (id 100 + number).
std::string record(int number, const std::string& updated = "\"2025-03-05T16:07:00\"", const std::string& status = "completed")
{
    // For example, record(7) gives lesson_id 107, lesson_number 7 and lesson_name "Lesson 7".
    // `updated` is pasted in raw, so callers pass a quoted string, or a bare number to send a
    // value of the wrong kind.
    return R"({"lesson_id":)" + std::to_string(100 + number) + R"(,"lesson_number":)" + std::to_string(number) +
           R"(,"lesson_name":"Lesson )" + std::to_string(number) + R"(","status":")" + status +
           R"(","sub_lesson_id":1,"attempt_count":2,"last_update_at_server":)" + updated + "}";
}

// Holds lessons first to first + count - 1 with the given total_count. For example, page(1, 10,
// 11) holds lessons 1 to 10 of 11, so one more page remains.
fake::FakeAnswer page(int first, int count, int total)
{
    std::string rows;
    for (int number = first; number < first + count; ++number) {
        // A comma goes before every record but the first.
        if (!rows.empty())
            rows += ',';
        rows += record(number);
    }
    return {200, R"({"data":{"user_progress_trackings":[)" + rows + R"(],"total_count":)" + std::to_string(total) + "}}"};
}

class ProgressListControllersTest : public ::testing::Test {
protected:
    ProgressListControllersTest()
    {
        server.reset();
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        navigator.push(Route::page("progress", [] { return std::make_unique<QLabel>("progress"); }));
    }
    ~ProgressListControllersTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    std::unique_ptr<UserLessonProgressStatusListController> open()
    {
        auto controller = std::make_unique<UserLessonProgressStatusListController>(
            context, repository, ProgressListRoutes{[](const QString& id) {
                return Route::page("", [id] {
                    auto label = std::make_unique<QLabel>();
                    label->setObjectName("attempts " + id);
                    return label;
                });
            }});
        settle(*controller);
        return controller;
    }
    // Static and void, since ASSERT_TRUE may only return from a function returning void. A failure
    // ends this helper, not the test.
    static void settle(UserLessonProgressStatusListController& controller)
    {
        ASSERT_TRUE(waitUntil([&] { return !controller.listState().value().loading; }));
    }
    static std::vector<qint64> shownNumbers(const UserLessonProgressStatusListController& controller)
    {
        std::vector<qint64> numbers;
        for (const ProgressRow& row : controller.shownProgressList.value())
            numbers.push_back(row.progress.lessonNumber);
        return numbers;
    }
    UserLessonProgressDetailsState attempts(const std::string& answer)
    {
        server.enqueueAnswer("GET", "user_progress_trackings/:id", {200, answer});
        // The details controller is built for lesson id "107" and is awaited right away.
        UserLessonProgressDetailsController controller(repository, "107", clock);
        EXPECT_TRUE(waitUntil([&] { return !controller.detailsState.value().loading; }));
        // ":id" is the endpoint's key in the fake server, while the target holds the real id.
        EXPECT_EQ(server.requests("GET", "user_progress_trackings/:id").back().target, "/api/v2/user_progress_trackings/107");
        return controller.detailsState.value();
    }

    QTemporaryDir support;
    FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    VirtualScheduler scheduler;
    // Starts at 1,700,000,000 seconds and moves with the scheduler.
    ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    FakeTextToSpeechFactory speech;
    PlatformServices services{.scheduler = &scheduler, .clock = &clock, .speech = &speech};
    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    HomeRepository repository{HomeRemoteDatasource::instance(), scheduler};
};

TEST_F(ProgressListControllersTest, ReachingPastTheRowsFetchesPageTwoWhichClearsTheSearchAndEndsTheList)
{
    server.enqueueAnswer("GET", "user_progress_trackings", page(1, 10, 11));
    server.enqueueAnswer("GET", "user_progress_trackings", page(11, 1, 11));
    const auto controller = open();
    // Ten rows of eleven are loaded, so more pages remain.
    EXPECT_TRUE(controller->pages().hasMorePages());

    // Among lessons 1 to 10 only lesson 7 contains "7", and "70" matches none.
    controller->filterList("7");
    EXPECT_EQ(shownNumbers(*controller), std::vector<qint64>{7});
    controller->filterList("70");
    EXPECT_TRUE(shownNumbers(*controller).empty());
    // Loading the next page clears the search, so all eleven rows show again and no page remains.
    controller->loadNextPage();
    settle(*controller);

    EXPECT_EQ(shownNumbers(*controller).size(), 11U);
    EXPECT_EQ(controller->searchText.value(), "");
    EXPECT_FALSE(controller->pages().hasMorePages());
    const auto listings = server.requests("GET", "user_progress_trackings");
    ASSERT_EQ(listings.size(), 2U);
    // Always a page: the call without one would replace the device's progress.
    EXPECT_EQ(listings[0].target, "/api/v2/user_progress_trackings?per_page=10&page_no=1");
    EXPECT_EQ(listings[1].target, "/api/v2/user_progress_trackings?per_page=10&page_no=2");
    // An empty filter shows every row.
    controller->filterList("");
    EXPECT_EQ(shownNumbers(*controller).size(), 11U);
}

TEST_F(ProgressListControllersTest, CellsStopSpeechAndSpeakAfterTheirPauseExceptTheShowCell)
{
    server.enqueueAnswer("GET", "user_progress_trackings", page(1, 2, 2));
    auto controller = open();
    // The controller made one speech engine.
    ASSERT_EQ(speech.engines().size(), 1U);
    const auto& engine = *speech.engines()[0];
    const ProgressRow& row = controller->shownProgressList.value()[0];

    // Announcing stops the current speech at once and speaks after 100 ms: nothing at 99 ms, the
    // cell text at 100 ms.
    controller->announce(progressCellAnnouncement(ProgressColumn::lessonName, row), false);
    EXPECT_EQ(engine.stopCount(), 1);
    scheduler.advance(99);
    EXPECT_TRUE(engine.spokenTexts().isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(engine.spokenTexts(), QStringList{"Lesson Name Lesson 1"});

    // This announcement is heard without any time passing.
    controller->announce(progressCellAnnouncement(ProgressColumn::showAttempts, row), true);
    EXPECT_EQ(engine.spokenTexts().back(), "Show Attempt details option");

    // A newer focus replaces the waiting one, and the screen's end cancels it.
    controller->announce(progressCellAnnouncement(ProgressColumn::attempts, row), false);
    // The attempts cell was still waiting when this one came, so only the last-updated text is
    // spoken. 16:07 on 5 March 2025 shows day first, in 12-hour form.
    controller->announce(progressCellAnnouncement(ProgressColumn::lastUpdated, row), false);
    scheduler.advance(100);
    EXPECT_EQ(engine.spokenTexts().back(), "Last Updated 5/3/2025 4:07 PM");
    controller->announce(showButtonAnnouncement, false);
    // The show-button announcement is still waiting when the controller goes, so it is never
    // spoken and three texts remain.
    controller.reset();
    scheduler.advance(200);
    EXPECT_EQ(engine.spokenTexts().size(), 3);
}

TEST_F(ProgressListControllersTest, ShowOpensTheAttemptsOfTheShownRowOnly)
{
    server.enqueueAnswer("GET", "user_progress_trackings", page(1, 10, 10));
    const auto controller = open();
    controller->filterList("7");
    // After the filter one row is shown, so -1, 1 and 9 lie outside the shown list, even though 9
    // is a row of the full list. None of them opens a screen.
    for (const qsizetype index : {qsizetype(-1), qsizetype(1), qsizetype(9)})
        controller->showAttempts(index);
    EXPECT_EQ(navigator.depth(), 1);
    controller->showAttempts(0);
    // Index 0 of the shown list is lesson 7, whose attempts use id 107.
    EXPECT_EQ(navigator.topWidget()->objectName(), "attempts 107");
}

TEST_F(ProgressListControllersTest, DatesThatNameNoDayShowAsSentWhileAWrongKindFailsThePage)
{
    struct Case {
        std::string updated;
        std::optional<QString> shown;  // none: the page fails
    };
    // Just past midnight shows as 12:04 AM and noon as 12:00 PM. The all-zero date, 30 February
    // and plain text are shown as sent. A number where a string belongs fails the whole page.
    const Case cases[] = {
        {R"("2025-03-05T00:04:00")", "5/3/2025 12:04 AM"},
        {R"("2025-03-05T12:00:00")", "5/3/2025 12:00 PM"},
        {R"("0000-00-00T00:00:00.000Z")", "0000-00-00T00:00:00.000Z"},
        {R"("2025-02-30T10:00:00Z")", "2025-02-30T10:00:00Z"},
        {R"("yesterday")", "yesterday"},
        {"20250305", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updated);
        LogCapture log;
        server.enqueueAnswer("GET", "user_progress_trackings",
                             {200, R"({"data":{"user_progress_trackings":[)" + record(3, c.updated) + R"(],"total_count":1}})"});
        const auto controller = open();
        const auto& state = controller->listState().value();
        // The page loads exactly when a shown text is expected.
        EXPECT_EQ(state.loadedOk, c.shown.has_value());
        if (c.shown) {
            ASSERT_TRUE(state.rows.has_value());
            EXPECT_EQ(state.rows->front().lastUpdated, *c.shown);
            EXPECT_EQ(progressCellText(ProgressColumn::lastUpdated, state.rows->front()), *c.shown);
        } else {
            EXPECT_EQ(pagedListBody(state, true), PagedListBody::failure);
            // The failure is logged on the developer channel.
            EXPECT_TRUE(log.lines(LogChannel::Developer).join("\n").contains("Exception occured in fetching status list from server"));
        }
    }
}

TEST_F(ProgressListControllersTest, AttemptsShowTheirStatusInItsColourOrNoneOrTheFailure)
{
    const UserLessonProgressDetailsState shown = attempts(
        R"({"data":{"user_progress_trackings":[)" + record(7, R"("2025-03-05T09:05:00")", "in_progress") + "," +
        record(7, R"("2025-03-04T12:30:00")", "IN_PROGRESS") + "," + record(7, R"("2025-03-03T08:00:00")", "done") +
        R"(],"total_count":3}})");
    ASSERT_TRUE(shown.loadedOk && shown.attemptList.has_value());
    const auto& list = *shown.attemptList;
    ASSERT_EQ(list.size(), 3U);
    // As expected here, "in_progress" reads "In Progress" in blue and "IN_PROGRESS" reads
    // "Completed" but keeps the blue. "done" reads "Completed" in grey, and "completed" itself is
    // green.
    const std::pair<QString, QColor> expected[] = {
        {"In Progress", QColor(0x21, 0x96, 0xF3)}, {"Completed", QColor(0x21, 0x96, 0xF3)}, {"Completed", QColor(0x9E, 0x9E, 0x9E)}};
    for (std::size_t index = 0; index < list.size(); ++index) {
        EXPECT_EQ(attemptStatusText(list[index].progress.status), expected[index].first);
        EXPECT_EQ(attemptStatusColor(list[index].progress.status), expected[index].second);
    }
    // Attempt times use the same day-first, 12-hour form as the list.
    EXPECT_EQ(list[0].lastUpdated, "5/3/2025 9:05 AM");
    EXPECT_EQ(attemptStatusColor("completed"), QColor(0x4C, 0xAF, 0x50));

    // An empty list, and a total_count of 0 with a record present, both load fine and give no
    // attempt list.
    for (const char* none : {R"({"data":{"user_progress_trackings":[],"total_count":3}})",
                             R"({"data":{"user_progress_trackings":[{"lesson_id":7,"sub_lesson_id":1}],"total_count":0}})"}) {
        const UserLessonProgressDetailsState empty = attempts(none);
        EXPECT_TRUE(empty.loadedOk);
        EXPECT_FALSE(empty.attemptList.has_value());
    }
    LogCapture log;
    const UserLessonProgressDetailsState failed =
        attempts(R"({"data":{"user_progress_trackings":[{"lesson_id":"7","sub_lesson_id":1}]}})");
    EXPECT_FALSE(failed.loadedOk);
    EXPECT_TRUE(log.lines(LogChannel::Developer).join("\n").contains("Exception occured in fetching status list from server"));
}

TEST_F(ProgressListControllersTest, ARecordNamingNoLessonOrSubLessonIsLeftOutAndTheOthersShow)
{
    // The first record lacks lesson_id and the second has a null sub_lesson_id. Both are dropped,
    // leaving lessons 3 and 6.
    const std::string withoutLesson = R"({"id":31,"lesson_number":4,"lesson_name":"Lesson 4","sub_lesson_id":1})";
    const std::string withoutSubLesson = R"({"id":32,"lesson_id":105,"lesson_number":5,"sub_lesson_id":null})";
    const std::string answer = R"({"data":{"user_progress_trackings":[)" + record(3) + "," + withoutLesson + "," +
                               withoutSubLesson + "," + record(6) + R"(],"total_count":4}})";
    LogCapture log;
    server.enqueueAnswer("GET", "user_progress_trackings", {200, answer});
    const auto controller = open();
    EXPECT_TRUE(controller->listState().value().loadedOk);
    EXPECT_EQ(shownNumbers(*controller), (std::vector<qint64>{3, 6}));

    // The attempts endpoint gets the same answer and drops the same two records.
    const UserLessonProgressDetailsState shown = attempts(answer);
    ASSERT_TRUE(shown.loadedOk && shown.attemptList.has_value());
    ASSERT_EQ(shown.attemptList->size(), 2U);
    EXPECT_EQ(shown.attemptList->back().progress.lessonNumber, 6);

    const QStringList lines = log.lines(LogChannel::Developer);
    // There are four lines: each dropped record is logged once by the list and once by the
    // attempts load, without the lesson's name.
    EXPECT_EQ(lines.filter("names no lesson or sub-lesson").size(), 4);
    EXPECT_FALSE(lines.join("\n").contains("Lesson 4"));
}

TEST_F(ProgressListControllersTest, TheFakeServerListsTheProgressItIsSentNewestLessonFirst)
{
    // Saves progress for lesson 2007 twice, then opens the list, which the fake server builds from
    // what it was sent.
    const auto controller = [&] {
        std::optional<bool> saved;
        UserProgressTableData row;
        row.lesson_id = "2007";
        row.sublesson_id = "20071";
        row.status = "in_progress";
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Cleared before each save so the wait sees that save's own outcome.
            saved.reset();
            SaveCurrentUserProgressOnServerUseCase(repository).call({row}, [&](const Outcome<APIResponse>& o) {
                // A save counts as done when the response carries a success part.
                saved = o.value().success() != nullptr;
            });
            EXPECT_TRUE(waitUntil([&] { return saved.has_value(); }));
        }
        return open();
    }();
    const auto& rows = controller->shownProgressList.value();
    ASSERT_FALSE(rows.empty());
    // Lesson 2007 is listed first, with its two saves counted as two attempts.
    EXPECT_EQ(rows.front().progress.lessonId, 2007);
    EXPECT_EQ(rows.front().progress.attemptCount, 2);
}

}  // namespace
