/*
 * Drives the lesson list screen end to end over fake platform services: a virtual scheduler, fake
 * audio players, speech and keyboard, a test database and a shared test server, all gathered into
 * one ScreenContext held by the fixture. Each test stores a learner's state through
 * StoredLessonCourse, pushes the screen with open(), steps time with the scheduler and then checks
 * what is shown, focused and reported to the screen reader. Load stages are driven by publishing
 * FetchDataFromServerState records straight into the controller's content sync, and key presses go
 * to whichever widget holds the focus. SetUp and TearDown reset the shared server and the lesson
 * session so no test sees another's state.
 */
#include "home/presentation/view/base_screens/lesson_list_screen.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/lesson_list/lesson_list_header.h"
#include "home/presentation/view/lesson_list/more_options_menu.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/database_test.h"
#include "support/event_loop_wait.h"
#include "support/fake_audio_player.h"
#include "support/fake_file_picker.h"
#include "support/fake_keyboard.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/offline_package.h"
#include "support/stalling_server.h"
#include "support/stored_lesson_course.h"
#include "support/event_loop_wait.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Route to a plain QLabel showing the given name; tests tell which screen a button opened by
// reading that label's text off the navigator's top widget.
Route page(const char* name)
{
    return Route::page(QString(), [name] { return std::make_unique<QLabel>(name); });
}

class LessonListScreenTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Clears whatever a previous test left on the shared server, since the screen's start-up
        // talks to it.
        sharedTestServer().reset();
        // Clears session values such as Constants::activeLessonIndex, which a test below checks
        // after opening a lesson.
        Constants::resetLessonSession();
        root.resize(1280, 720);
        // The window must be active for focus and QTest key clicks to land on the screen's
        // widgets.
        showActive(root);
    }
    void TearDown() override
    {
        // The navigator and the screens on it go first, while the session and database are still
        // in place.
        navigator.reset();
        Constants::resetLessonSession();
        DatabaseTest::TearDown();
    }

    // The screen as the splash opens it; its start-up waits for the scheduler.
    void open()
    {
        // The screen is built when the route is pushed; every other route but More Options yields
        // a named label page, while More Options uses the real MoreOptionsMenu route so a test can
        // find the menu widget.
        navigator->push(Route::page("Lesson list screen", [this] {
            return std::make_unique<LessonListScreen>(
                context, LessonListRoutes{.notificationList = [] { return page("notifications"); },
                                          .moreOptions = [this] { return MoreOptionsMenu::route(*navigator); },
                                          .login = [] { return page("login"); },
                                          .welcomeScreen = [] { return page("welcome"); },
                                          .dubiousKeysDialog = [] { return page("dubious keys"); }});
        }));
    }
    // A signed-in learner's stored course, shown with the first row focused.
    void openStoredCourse()
    {
        StoredLessonCourse::signIn();
        StoredLessonCourse::chooseCourse();
        // Ten lessons, which the tests below expect as the full row count.
        StoredLessonCourse::storeLessons(10);
        open();
        settle();
    }
    // Runs what is due and waits for the progress pulls from the fake server to end.
    void settle()
    {
        // Each poll runs the due scheduled tasks first, then waits until both progress pulls are
        // done; a failed ASSERT here returns only from settle, not from the test.
        ASSERT_TRUE(waitUntil([this] {
            scheduler.runPending();
            const LessonListController& controller = screen().controller();
            return !controller.userLessonProgressStatusListState.value().loading &&
                   !controller.fetchCurrentSublessonProgressState.value().busy;
        }));
    }

    // Only valid while the lesson list is the navigator's top page; after a push the cast would
    // name a different widget.
    LessonListScreen& screen() const { return *static_cast<LessonListScreen*>(navigator->topWidget()); }
    LessonRowsView& rows() const { return *screen().rowsView(); }
    void publish(const FetchDataFromServerState& record) const
    {
        // Sets the load state directly, without any server, so one open screen can be walked
        // through every stage.
        screen().controller().contentSync().fetchDataFromServerState.set(record);
    }
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the current focus widget, so each press acts wherever the previous steps left
        // the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    QStringList shownTexts() const
    {
        QStringList texts;
        // Only announcement fields visible within the screen count, in findChildren order, which
        // is the order the expected lists use.
        for (auto* field : screen().findChildren<AnnouncementField*>())
            if (field->isVisibleTo(&screen()))
                texts << field->announcement();
        return texts;
    }
    int shownRows() const { return rows().rowCount(); }
    // The first player made by the factory; the name recordings the tests check are read from it,
    // so at least one player must exist.
    FakeAudioPlayer& namePlayer() const { return *players.players().front(); }

    // Members start in declaration order: the scheduler before the players that use it, every
    // service before PlatformServices points at it, and the navigator before the context built on
    // it.
    VirtualScheduler scheduler;
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    FakeKeyboard keyboard;
    SystemClock clock;
    // No file picker here; the offline test sets one on this struct before opening the screen.
    PlatformServices services{.scheduler = &scheduler,
                              .clock = &clock,
                              .keyboard = &keyboard,
                              .audioPlayers = &players,
                              .speech = &speech};
    FontColorThemeController theme;
    QWidget root;
    std::unique_ptr<StackNavigator> navigator = std::make_unique<StackNavigator>(root);
    ScreenContext context{services, *navigator, theme};
};

TEST_F(LessonListScreenTest, OnOpeningTheFocusedElementIsTheScreensTitle)
{
    // Signed in but with no course chosen, the screen opens on its read-only title, and the search
    // bar header stays hidden.
    StoredLessonCourse::signIn();
    open();
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Lesson List", true}));
    EXPECT_FALSE(screen().header().isVisibleTo(&screen()));
}

TEST_F(LessonListScreenTest, EachLoadStateShowsItsTextsAndTheFirstTakesTheFocus)
{
    using R = FetchDataFromServerState;
    // Shared by both media stages, where it comes before the stage's own text.
    const QString mediaNotice = "Please wait while downloading the media content. This may take 4 to 5 minutes";
    struct Case {
        R record;
        QStringList texts;
        bool tryAgain = false;
    };
    const Case cases[] = {
        {R::fetchingLessonsRecord(), {"Downloading Data"}},
        {R::savingLessonsRecord(), {"Saving Data"}},
        {R::fetchingOtherMasterRecord(), {"Processing Data"}},
        {R::savingOtherMasterRecord(), {"Processing Data"}},
        {R::wipingOldDataRecord(), {"Lesson List"}},
        {R::loadingLocalLessonsRecord(), {"Lesson List"}},
        {R::fetchingMediaUrlRecord(), {mediaNotice, "Downloading Media Content"}},
        {R::downloadingMediaRecord(), {mediaNotice, "Preparing media"}},
        {R::zipFileErrorRecord(), {"Something went wrong with zip file", " Please try again"}, true},
        {R::readingOfflineDataRecord(), {"Please wait, Reading data is in progress"}},
        {R::extractingMediaRecord(), {"Extracting Media"}},
        {R::failureRecord(), {"Something went wrong", " Please restart the application"}},
        {R::emptyRecord(), {"Lesson List"}},
    };
    StoredLessonCourse::signIn();
    open();
    // All records go to the same open screen in turn, so each case also checks the move from the
    // previous stage.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join('|').toStdString());
        publish(c.record);
        EXPECT_EQ(shownTexts(), c.texts);
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, c.texts.front(), true}));
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->state().readOnly);
        QPushButton* button = screen().findChild<QPushButton*>();
        // The button counts only if it exists, is visible and reads "Try Again"; of these records
        // only the zip file error shows it.
        EXPECT_EQ(button && button->isVisibleTo(&screen()) && button->text() == "Try Again", c.tryAgain);
        EXPECT_FALSE(screen().header().isVisibleTo(&screen()));
    }
}

TEST_F(LessonListScreenTest, EscapeOrF4LeavesAStuckLessonsDownloadAsItsFailureDoes)
{
    // The stalling server takes the shared test server's port, so the screen's lessons download
    // goes to it and never finishes, keeping the screen on "Downloading Data".
    const quint16 port = QUrl(QString::fromStdString(sharedTestServer().baseUrl())).port();
    SharedServerOutage outage;
    StallingServer silent({}, {}, std::chrono::milliseconds(100), port);
    StoredLessonCourse::signIn();
    StoredLessonCourse::chooseCourse();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F4}) {
        SCOPED_TRACE(key);
        // Each key gets a freshly pushed screen, which waits at the download stage before the key
        // is pressed.
        open();
        ASSERT_TRUE(waitUntil([this] {
            scheduler.runPending();
            return shownTexts() == QStringList{"Downloading Data"};
        }));

        press(key);
        // The key gives the same texts as the failure record in the load-state table above.
        EXPECT_EQ(shownTexts(), QStringList({"Something went wrong", " Please restart the application"}));
    }
}

TEST_F(LessonListScreenTest, ProgressMovesOnWithoutMovingTheFocus)
{
    StoredLessonCourse::signIn();
    open();
    publish(FetchDataFromServerState::savingLessonsRecord());
    // The focus is taken after the stage is published, so only the progress update is tested for
    // moving it.
    QWidget* heading = QApplication::focusWidget();
    // 0.125 is 12.5 percent, which the label shows rounded as 13%.
    screen().controller().contentSync().saveLessonProgress.set(0.125);
    EXPECT_EQ(QApplication::focusWidget(), heading);
    QStringList percentages;
    // Exactly one label ending in '%' must exist, so no second progress text is shown.
    for (auto* label : screen().findChildren<QLabel*>())
        if (label->text().endsWith('%'))
            percentages << label->text();
    EXPECT_EQ(percentages, QStringList{"13%"});
}

TEST_F(LessonListScreenTest, TheLessonsAndSponsorsAreHiddenFromTheScreenReaderAndTheHeaderIsNamed)
{
    openStoredCourse();
    ASSERT_EQ(shownRows(), 10);
    EXPECT_EQ(QApplication::focusWidget(), rows().row(0));
    // A row holds the focus, but the screen reader gets nothing to say for it.
    EXPECT_EQ(focusedElement(), silentFocus);

    // Only the header's elements have names; row numbers, lesson names and sponsor texts do not.
    const QStringList names{"Search", "Hindi", "Asha", "Notifications", "More Options"};
    EXPECT_EQ(accessibleNamesWithin(&screen()), names);
    EXPECT_EQ(namesInAccessibleTree(screen()), names);
    // A text with no matching label passes this loop without any check.
    for (const char* hidden : {"Lesson 1", "1.", "Sponsored by QEL", "Kestrafield"}) {
        for (QWidget* widget : screen().findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(widget);
            if (label && label->text() == hidden) {
                EXPECT_EQ(accessibleElement(label).name, "") << hidden;
            }
        }
    }
}

TEST_F(LessonListScreenTest, WhileTheRowsHaveTheFocusTheScreenReaderFindsItWithNothingToSay)
{
    openStoredCourse();
    ASSERT_EQ(QApplication::focusWidget(), rows().row(0));
    EXPECT_EQ(screenReaderFocus(root), silentFocus);
    press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), rows().row(1));
    EXPECT_EQ(screenReaderFocus(root), silentFocus);

    // Out in the header the screen reader finds the header's element, and nothing again back in the list.
    press(Qt::Key_Tab);
    // Tab leaves the rows for the header's search field, which the screen reader names.
    EXPECT_EQ(screenReaderFocus(root), (AccessibleElement{QAccessible::EditableText, "Search", true}));
    press(Qt::Key_Down);
    EXPECT_EQ(screenReaderFocus(root), silentFocus);
}

TEST_F(LessonListScreenTest, SearchingByNumberShowsThatLessonAndDownFocusesIt)
{
    openStoredCourse();
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen().header().searchField());

    // Only the digit is kept, leaving "5", which matches the fifth lesson alone.
    type("5x");
    EXPECT_EQ(screen().header().searchField()->text(), "5");
    ASSERT_EQ(shownRows(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), rows().row(0));
    // Lets the delayed name playback run on virtual time, so the last bytes played are lesson 5's
    // recording.
    scheduler.advance(100);
    EXPECT_EQ(namePlayer().playedBytes().back(), StoredLessonCourse::nameRecording(5));

    press(Qt::Key_Tab);
    screen().header().searchField()->clear();
    // "05" matches no lesson, so the list is empty, "No Lesson Found" is shown and the focus stays
    // in the field.
    type("05");
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(shownTexts(), QStringList{"No Lesson Found"});
    EXPECT_EQ(QApplication::focusWidget(), screen().header().searchField());

    press(Qt::Key_Backspace);
    // Two Backspaces empty the field, bringing all ten rows back.
    press(Qt::Key_Backspace);
    EXPECT_EQ(shownRows(), 10);
}

TEST_F(LessonListScreenTest, ArrowsMoveBetweenTheRowsAndTabLeavesForTheBar)
{
    openStoredCourse();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // Two Downs from row 0 reach row 2, which holds lesson 3, whose recording plays after 100 ms.
    EXPECT_EQ(QApplication::focusWidget(), rows().row(2));
    scheduler.advance(100);
    EXPECT_EQ(namePlayer().playedBytes().back(), StoredLessonCourse::nameRecording(3));

    // Lesson 3 needs a sublesson for Enter to open it; the pushed page raises the depth to 2 and
    // leaves activeLessonIndex at the zero-based 2.
    StoredLessonCourse::storeSubLessons(3, 1);
    press(Qt::Key_Return);
    scheduler.runPending();
    EXPECT_EQ(navigator->depth(), 2);
    EXPECT_EQ(Constants::activeLessonIndex, 2);
    navigator->pop();

    // Shift+Tab from the rows wraps to the last header button; from row 0 two Tabs pass Search and
    // reach "Hindi".
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "More Options", true}));
    rows().focusRow(0);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::StaticText, "Hindi", true}));
}

TEST_F(LessonListScreenTest, TheCurrentLessonIsScrolledToAndFocused)
{
    StoredLessonCourse::signIn();
    StoredLessonCourse::chooseCourse();
    StoredLessonCourse::storeLessons(10);
    // Progress on lesson 7 makes it current: the list scrolls to index 6, six row heights down,
    // and the row takes the focus once 500 ms of virtual time have passed.
    StoredLessonCourse::storeProgressOn(StoredLessonCourse::serverId(7));
    open();
    scheduler.runPending();
    EXPECT_EQ(rows().scrollTarget(), 6 * rows().row(0)->height());
    scheduler.advance(500);
    EXPECT_EQ(QApplication::focusWidget(), rows().row(6));
}

TEST_F(LessonListScreenTest, TheBarsButtonsOpenTheirScreensOverTheListOnEnterAndSpace)
{
    openStoredCourse();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"Space", Qt::Key_Space, Qt::NoModifier}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        // The focus is set on each pass, since opening a page takes it off the button.
        QToolButton* notifications = screen().header().notificationsButton();
        notifications->setFocus();
        press(key.key, key.modifiers);
        auto* notificationList = qobject_cast<QLabel*>(navigator->topWidget());
        EXPECT_TRUE(notificationList && notificationList->text() == "notifications");
        EXPECT_FALSE(notifications->hasFocus());
        navigator->pop();
        screen().header().moreOptionsButton()->setFocus();
        press(key.key, key.modifiers);
        EXPECT_EQ(navigator->depth(), 2);
        const QList<QWidget*> opened = navigator->topWidget()->findChildren<QWidget*>();
        // The pushed page counts if any widget inside it is a MoreOptionsMenu.
        EXPECT_TRUE(std::any_of(opened.begin(), opened.end(), [](QWidget* w) { return dynamic_cast<MoreOptionsMenu*>(w); }));
        navigator->pop();
        // Lets the list's handling of the pop run before the next key is tried.
        scheduler.runPending();
    }
}

TEST_F(LessonListScreenTest, ComingBackWithASearchShowsAllLessonsAgain)
{
    openStoredCourse();
    press(Qt::Key_Tab);
    type("7");
    ASSERT_EQ(shownRows(), 1);
    navigator->push(page("lesson"));
    // Coming back to the list clears the search and shows all ten rows again.
    navigator->pop();
    scheduler.runPending();
    EXPECT_EQ(screen().header().searchField()->text(), "");
    EXPECT_EQ(shownRows(), 10);
}

TEST_F(LessonListScreenTest, AHiddenCommandsKeyReachesTheListFromTheRowsAndTheBar)
{
    openStoredCourse();
    LessonListScreen& list = screen();
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    // Ctrl+Shift+K opens a page from a focused row and again from the search field, where it adds
    // no text.
    press(Qt::Key_K, both);
    EXPECT_EQ(navigator->depth(), 2);
    navigator->pop();
    list.header().searchField()->setFocus();
    press(Qt::Key_K, both);
    EXPECT_EQ(navigator->depth(), 2);
    EXPECT_EQ(list.header().searchField()->text(), "");
}

TEST_F(LessonListScreenTest, ClosingTheMenuRunsNothingAndLeavesTheFocusOffItsButton)
{
    openStoredCourse();
    QToolButton* moreOptions = screen().header().moreOptionsButton();
    moreOptions->setFocus();
    press(Qt::Key_Space);
    ASSERT_EQ(navigator->depth(), 2);
    // Escape pops the menu without running any item, and the focus returns to the first row
    // instead of the button.
    press(Qt::Key_Escape);
    scheduler.runPending();
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_FALSE(moreOptions->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), rows().row(0));
}

// The offline import is read whole before anything stored changes: a package without its
// lessons leaves the stored course, which "Try Again" shows again.
TEST_F(LessonListScreenTest, AnOfflinePackageWithoutItsLessonsAsksToTryAgain)
{
    FakeFilePicker picker;
    // Set before the screen opens so the offline sync can ask for a file.
    services.filePicker = &picker;
    openStoredCourse();
    QTemporaryDir packages;
    std::vector<ZipEntry> entries = samplePackageTextFiles();
    entries.erase(entries.begin());  // "Lesson.txt"
    writeOfflinePackage(packages.filePath("package.zip"), entries);

    // The reading text shows as soon as the sync starts, before any file is chosen.
    screen().controller().syncDataOffline();
    EXPECT_EQ(shownTexts(), QStringList{"Please wait, Reading data is in progress"});
    picker.choose(packages.filePath("package.zip"));
    // Polls for up to 60 seconds until a button appears, which only the error view shows.
    ASSERT_TRUE(waitUntil(
        [&] {
            scheduler.runPending();
            return screen().findChild<QPushButton*>() != nullptr;
        },
        std::chrono::seconds(60)));

    EXPECT_EQ(shownTexts(), QStringList({"Something went wrong with zip file", " Please try again"}));
    EXPECT_EQ(focusedElement(),
              (AccessibleElement{QAccessible::EditableText, "Something went wrong with zip file", true}));
    QPushButton* tryAgain = screen().findChild<QPushButton*>();
    EXPECT_EQ(tryAgain->text(), "Try Again");
    // Try Again brings the rows view back with all ten stored lessons.
    tryAgain->click();
    scheduler.runPending();
    ASSERT_NE(screen().rowsView(), nullptr);
    EXPECT_EQ(shownRows(), 10);
}

}  // namespace
