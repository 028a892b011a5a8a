// What a learner meets on the progress, attempts and notification screens: the focused element
// on opening and after each step, and the table cells spoken by the list's own engine.
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/notifications/notification_list_screen.h"
#include "home/presentation/view/progress_list/progress_list_routes.h"
#include "home/presentation/view/progress_list/user_lesson_progress_status_list_screen.h"
#include "platform/screen_reader_hiding.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_events.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <set>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Fixture for the progress, attempts and notification screens; they are pushed over a stub lesson
// list route named "Lesson list screen", as the application opens them from the lessons.
class ProgressAndNotificationScreensTest : public ::testing::Test {
protected:
    ProgressAndNotificationScreensTest()
    {
        // Resets the process-wide fake server, so answers queued by one test never reach the next.
        server.reset();
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("lessons"); }));
    }
    ~ProgressAndNotificationScreensTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    // Each poll advances the virtual scheduler by 10 ms before checking, so timers set by the
    // screens fire while waitUntil spins the event loop; without the advance, delayed loading and
    // speech would never run.
    bool runUntil(const std::function<bool()>& done)
    {
        return waitUntil([&] {
            scheduler.advance(10);
            return done();
        });
    }
    QPushButton* button(const QString& text) const
    {
        for (auto* candidate : navigator.topWidget()->findChildren<QPushButton*>()) {
            // Only buttons visible within the top widget count, so hidden buttons with the same
            // text are skipped.
            if (candidate->text() == text && candidate->isVisibleTo(navigator.topWidget()))
                return candidate;
        }
        return nullptr;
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
};

TEST_F(ProgressAndNotificationScreensTest, TheProgressTableSpeaksItsCellsAndShowOpensTheAttemptsOnTheFirstStatus)
{
    // One queued progress row, lesson 7 with id 107; the attempts request later carries 107 in its
    // path.
    server.enqueueAnswer("GET", "user_progress_trackings",
                         {200, R"({"data":{"user_progress_trackings":[{"lesson_id":107,"lesson_number":7,"lesson_name":"Shift keys",)"
                               R"("sub_lesson_id":1,"attempt_count":2,"last_update_at_server":"2025-03-05T16:07:00"}],"total_count":1}})"});
    navigator.push(userLessonProgressStatusListRoute(context));
    auto* screen = static_cast<UserLessonProgressStatusListScreen*>(navigator.topWidget());
    EXPECT_EQ(focusedElement().name, "Your Progress Screen");
    // The title takes the focus at once, before the list loads; the visible search field shows
    // that the load has finished.
    ASSERT_TRUE(runUntil([&] { return screen->searchField()->isVisible(); }));
    // The title keeps the focus it took first; Tab leads to the search.
    EXPECT_EQ(focusedElement().name, "Your Progress Screen");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Search by lesson number", true}));
    auto* table = screen->findChild<QScrollArea*>();
    ASSERT_NE(table, nullptr);
    // The table is hidden from the screen reader, and its cells are spoken by the program's own
    // speech engine instead, which is why the engine's texts are checked and the accessible tree
    // under the table must be empty.
    EXPECT_TRUE(isHiddenFromScreenReader(*table));

    // Cells are named "cell row,column" counted from zero, so 0,1 is the first row's lesson name.
    auto* name = table->widget()->findChild<QWidget*>("cell 0,1");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    const auto& engine = *speech.engines().at(0);
    // Speech runs on the virtual scheduler, so it is advanced before reading what was spoken.
    scheduler.advance(100);
    EXPECT_EQ(engine.spokenTexts().back(), "Lesson Name Shift keys");
    EXPECT_EQ(screenReaderFocus(root), silentFocus);
    EXPECT_EQ(namesInAccessibleTree(*table), QStringList());

    server.enqueueAnswer("GET", "user_progress_trackings/:id",
                         {200, R"({"data":{"user_progress_trackings":[{"lesson_id":107,"sub_lesson_id":1,"status":"in_progress",)"
                               R"("last_update_at_server":"2025-03-05T09:05:00"}],"total_count":1}})"});
    QTest::mouseClick(button("Show"), Qt::LeftButton);
    // Show fetches that lesson's attempts, and the attempts screen focuses its status line once
    // the answer arrives.
    ASSERT_TRUE(runUntil([&] { return focusedElement().name == "Status: In Progress"; }));
    EXPECT_EQ(server.requests("GET", "user_progress_trackings/:id").back().target, "/api/v2/user_progress_trackings/107");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The server time is shown as day/month/year with a 12-hour clock, so 09:05 reads as 9:05 AM.
    EXPECT_EQ(focusedElement().name, "Last Updated: 5/3/2025 9:05 AM");
}

// A search without a match is read out: its line takes the focus from the search field, on every
// Enter; a search that finds the row leaves the focus in the field.
TEST_F(ProgressAndNotificationScreensTest, AProgressSearchWithoutAMatchIsReadOnEveryEnter)
{
    server.enqueueAnswer("GET", "user_progress_trackings",
                         {200, R"({"data":{"user_progress_trackings":[{"lesson_id":107,"lesson_number":7,"lesson_name":"Shift keys",)"
                               R"("sub_lesson_id":1,"attempt_count":2,"last_update_at_server":"2025-03-05T16:07:00"}],"total_count":1}})"});
    navigator.push(userLessonProgressStatusListRoute(context));
    auto* screen = static_cast<UserLessonProgressStatusListScreen*>(navigator.topWidget());
    ASSERT_TRUE(runUntil([&] { return screen->searchField()->isVisible(); }));
    const AccessibleElement search{QAccessible::EditableText, "Search by lesson number", true};
    const AccessibleElement noMatch{QAccessible::EditableText, "No progress yet", true};
    screen->searchField()->setFocus();
    // Two rounds show that the no-match line takes the focus on every Enter, not only the first.
    // Backtab returns to the search field for the next round, and the typed text grows from "8" to
    // "88", neither of which matches lesson 7.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_EQ(focusedElement(), search);
        QTest::keyClicks(screen->searchField(), "8");
        QTest::keyClick(screen->searchField(), Qt::Key_Return);
        EXPECT_EQ(focusedElement(), noMatch);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    }
    // Clearing the field and searching for 7 finds the one row, so the focus stays in the field
    // and the table remains.
    screen->searchField()->clear();
    QTest::keyClicks(screen->searchField(), "7");
    QTest::keyClick(screen->searchField(), Qt::Key_Return);
    EXPECT_EQ(focusedElement(), search);
    EXPECT_NE(screen->findChild<QScrollArea*>(), nullptr);
}

// Page pageNumber of a learner's progress of `total` lessons, numbered from 1, ten a page.
fake::FakeAnswer progressPage(int pageNumber, int total)
{
    // The rows are joined into a JSON array by hand, with a comma before every row but the first.
    std::string rows;
    // Page p holds numbers (p-1)*10+1 through min(total, p*10): with a total of 52, page 6 holds
    // 51 and 52, and a page past the total gives an empty array. Each lesson_id is 1000 plus the
    // number.
    for (int number = (pageNumber - 1) * 10 + 1; number <= std::min(total, pageNumber * 10); ++number) {
        rows += (rows.empty() ? "" : ",") + QStringLiteral(R"({"lesson_id":%1,"lesson_number":%2,"lesson_name":"Lesson %2",)"
                                                           R"("sub_lesson_id":1,"attempt_count":1,"last_update_at_server":"2025-03-05T16:07:00"})")
                                                .arg(1000 + number)
                                                .arg(number)
                                                .toStdString();
    }
    // total_count always reports the full total, not the rows on this page.
    return {200, R"({"data":{"user_progress_trackings":[)" + rows + R"(],"total_count":)" + std::to_string(total) + "}}"};
}

TEST_F(ProgressAndNotificationScreensTest, EveryProgressRecordIsHeardByTabAloneAndThePagesStopAtTheLast)
{
    // 52 records make six pages; exactly six answers are queued, and the request count below shows
    // that no seventh page is asked for.
    for (int page = 1; page <= 6; ++page)
        server.enqueueAnswer("GET", "user_progress_trackings", progressPage(page, 52));
    navigator.push(userLessonProgressStatusListRoute(context));
    auto* screen = static_cast<UserLessonProgressStatusListScreen*>(navigator.topWidget());
    // settled polls until the controller's list state is no longer loading.
    const auto settled = [&] { return runUntil([&] { return !screen->controller().listState().value().loading; }); };
    ASSERT_TRUE(runUntil([&] { return screen->searchField()->isVisible(); }));
    ASSERT_TRUE(settled());

    // A page that arrives never takes the focus from the table to the title (the screen reader
    // would say the screen's name again).
    const auto inTable = [](const QWidget* widget) {
        for (; widget; widget = widget->parentWidget()) {
            if (qobject_cast<const QScrollArea*>(widget))
                return true;
        }
        return false;
    };
    int titleFocusedFromTable = 0;
    // Counts focus moves from inside the table to the title; a page that arrives must never cause
    // one.
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget* old, QWidget* now) {
        if (inTable(old) && now && now->accessibleName() == QStringLiteral("Your Progress Screen"))
            ++titleFocusedFromTable;
    });

    // Each page's cells, one Tab at a time; past the last row the next page comes.
    for (int press = 0; press < 400; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A Tab can start a page fetch; waiting for the list to settle before the next key keeps
        // the pages arriving in order.
        ASSERT_TRUE(settled());
        scheduler.advance(100);
        // The loading row is busy only while a page is being fetched.
        for (auto* bar : screen->findChildren<QProgressBar*>())
            ASSERT_FALSE(bar->isVisibleTo(screen)) << "press " << press;
    }
    QObject::disconnect(watch);
    EXPECT_EQ(titleFocusedFromTable, 0);
    std::set<int> heard;
    // Each row's number cell is spoken as "Lesson Number n"; the numbers collected from all spoken
    // texts must cover every record from 1 to 52.
    const QRegularExpression lessonNumber(QStringLiteral("^Lesson Number (\\d+)$"));
    for (const QString& text : speech.engines().at(0)->spokenTexts()) {
        if (const auto match = lessonNumber.match(text); match.hasMatch())
            heard.insert(match.captured(1).toInt());
    }
    std::set<int> every;
    for (int number = 1; number <= 52; ++number)
        every.insert(number);
    EXPECT_EQ(heard, every);

    const auto requests = server.requests("GET", "user_progress_trackings");
    ASSERT_EQ(requests.size(), 6U);
    // The pages are requested in order, 1 to 6, each carrying its page_no in the request target.
    for (int page = 1; page <= 6; ++page)
        EXPECT_THAT(requests[std::size_t(page - 1)].target, ::testing::HasSubstr("page_no=" + std::to_string(page)));
    // Once the last page is in, no loading row is left visible.
    for (auto* row : screen->findChildren<QWidget*>("loading row"))
        EXPECT_FALSE(row->isVisibleTo(screen));
}

// Twenty records, the second page waiting for the learner (the first fills the view).
UserLessonProgressStatusListScreen* openTwoPagesOfProgress(fake::FakeServer& server, QWidget& root, StackNavigator& navigator,
                                                           ScreenContext& context)
{
    // A 300 pixel high window fits only part of the first page, so the second page is fetched only
    // when the learner moves past the last loaded row.
    root.resize(1280, 300);
    for (int page = 1; page <= 2; ++page)
        server.enqueueAnswer("GET", "user_progress_trackings", progressPage(page, 20));
    navigator.push(userLessonProgressStatusListRoute(context));
    return static_cast<UserLessonProgressStatusListScreen*>(navigator.topWidget());
}

// Each cell is heard once, from the program: the page that joins is as silent to the screen
// reader as the first, when the focus lands on its cells and Show buttons.
TEST_F(ProgressAndNotificationScreensTest, AJoinedPageIsAsSilentToTheScreenReaderAsTheFirst)
{
    // Qt makes the cells' interfaces as their texts are set only while a screen reader listens.
    const AccessibilityEventRecorder screenReaderListening;
    auto* screen = openTwoPagesOfProgress(server, root, navigator, context);
    // The existence of "show 9" means that all ten rows of the first page are built.
    ASSERT_TRUE(runUntil([&] { return screen->findChild<QWidget*>("show 9") != nullptr; }));
    screen->findChild<QWidget*>("show 9")->setFocus();
    // Tab from the first page's last Show button goes on into the second page, and the focus lands
    // on its first cell, row 10 column 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget()->objectName() == "cell 10,0"; }));

    // The Show button and five cells of every row on both pages must be silent to the screen
    // reader once focused.
    for (int row = 0; row < 20; ++row) {
        QStringList names{QStringLiteral("show %1").arg(row)};
        for (int column = 0; column < 5; ++column)
            names << QStringLiteral("cell %1,%2").arg(row).arg(column);
        for (const QString& name : names) {
            auto* focused = screen->findChild<QWidget*>(name);
            ASSERT_NE(focused, nullptr) << name.toStdString();
            focused->setFocus();
            EXPECT_EQ(focusedElement(), silentFocus) << name.toStdString();
        }
    }
    EXPECT_EQ(namesInAccessibleTree(*screen->findChild<QScrollArea*>()), QStringList());
}

// Up and Down keep the column; the header row is the first row, the last loaded row leads on
// into the next page, and the ends keep the focus.
TEST_F(ProgressAndNotificationScreensTest, UpAndDownMoveInTheColumnAndDownPastTheLastRowBringsTheNextPage)
{
    auto* screen = openTwoPagesOfProgress(server, root, navigator, context);
    ASSERT_TRUE(runUntil([&] { return screen->findChild<QWidget*>("show 9") != nullptr; }));
    // Only the first page of ten rows is shown before any navigation.
    ASSERT_EQ(screen->controller().shownProgressList.value().size(), 10U);
    const auto& engine = *speech.engines().at(0);
    struct Step {
        const char* from;
        Qt::Key key;
        const char* to;
        const char* heard;
    };
    // Each step gives the start widget, the key, the widget expected to get the focus, and the
    // last text expected to be spoken, or null when nothing new should be spoken. Down from row 9
    // brings row 10 from the second page, and Down on row 19, the last of 20, stays put. The
    // header row sits above row 0, and Up from it stays put.
    const Step steps[] = {
        {"cell 9,1", Qt::Key_Down, "cell 10,1", "Lesson Name Lesson 11"},
        {"cell 10,1", Qt::Key_Up, "cell 9,1", "Lesson Name Lesson 10"},
        {"cell 19,3", Qt::Key_Down, "cell 19,3", nullptr},
        {"cell 3,2", Qt::Key_Down, "cell 4,2", "Attempts 1"},
        {"cell 3,2", Qt::Key_Up, "cell 2,2", "Attempts 1"},
        {"cell 0,1", Qt::Key_Up, "header 1", "Lesson Name"},
        {"header 1", Qt::Key_Up, "header 1", nullptr},
        {"header 0", Qt::Key_Down, "cell 0,0", "Lesson Number 1"},
        {"show 3", Qt::Key_Down, "show 4", "Show Button,tap to activate"},
        {"show 0", Qt::Key_Up, "header 4", "Show Attempt Details"},
        {"header 4", Qt::Key_Down, "cell 0,4", "Show Attempt details option"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.from) + " -> " + step.to);
        screen->findChild<QWidget*>(step.from)->setFocus();
        scheduler.advance(100);
        // Counts the spoken texts before the key, so a step with no expected speech can check that
        // nothing was added.
        const qsizetype spoken = engine.spokenTexts().size();
        QTest::keyClick(QApplication::focusWidget(), step.key);
        ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget()->objectName() == step.to; }))
            << QApplication::focusWidget()->objectName().toStdString();
        scheduler.advance(100);
        if (step.heard)
            EXPECT_EQ(engine.spokenTexts().back(), step.heard);
        else
            EXPECT_EQ(engine.spokenTexts().size(), spoken);
    }
    // Only two pages are fetched in all: Down on the final row does not ask for a third.
    EXPECT_EQ(server.requests("GET", "user_progress_trackings").size(), 2U);
}

TEST_F(ProgressAndNotificationScreensTest, ANotificationWithoutARequestOpensTheAlertAndOkayMarksItRead)
{
    // Nothing is queued here, so the list comes from the fake server's own answers.
    navigator.push(notificationListRoute(context));
    ASSERT_TRUE(runUntil([&] { return button("Notice 11") != nullptr; }));
    QTest::mouseClick(button("Notice 11"), Qt::LeftButton);
    ASSERT_EQ(focusedElement().name, "Notification Alert");
    QTest::mouseClick(button("OKAY"), Qt::LeftButton);
    // Okay sends the mark-read request for notice 11, and then the list is fetched again, which
    // makes two GET requests.
    ASSERT_TRUE(runUntil([&] { return server.requests("PATCH", "notifications/:id/mark_read").size() == 1U; }));
    EXPECT_EQ(server.requests("PATCH", "notifications/:id/mark_read")[0].target, "/api/v2/notifications/11/mark_read");
    ASSERT_TRUE(runUntil([&] { return server.requests("GET", "notifications").size() == 2U; }));
}

TEST_F(ProgressAndNotificationScreensTest, TabPastTheLastNotificationGoesOnAtTheNextPage)
{
    // Too low for the first page, so the rest waits for the learner.
    root.resize(1280, 300);
    navigator.push(notificationListRoute(context));
    ASSERT_TRUE(runUntil([&] { return button("Notice 3") != nullptr; }));
    // Tab from Notice 3 must go on to Notice 2, which only the second page brings; the count of
    // two GET requests at the end confirms that it was fetched.
    button("Notice 3")->setFocus();
    // The page joins the rows: the focus goes from the loading row to its first row, not
    // through the title, which the screen reader would say.
    QStringList focused;
    // Records the accessible name of every widget the focus passes through during the Tab.
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (now)
            focused << now->accessibleName();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(runUntil([&] { return focusedElement().name == "Notice 2"; }));
    QObject::disconnect(watch);
    EXPECT_FALSE(focused.contains("Notifications list screen")) << focused.join(" | ").toStdString();
    EXPECT_EQ(server.requests("GET", "notifications").size(), 2U);
}

}  // namespace
