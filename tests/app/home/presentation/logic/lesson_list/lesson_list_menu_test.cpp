/*
 * Drives the lesson list's popup menu, the more-options menu and the hidden key commands through
 * the controller fixture. It checks the screens on the navigator, the speakingSuppressed flag,
 * stored preferences, progress rows and the requests reaching the shared test server. Items are
 * chosen by their text, and the fixture's settle() runs the work they start. A dialog or screen on
 * top is answered by popping it with a result. Several tests run with a SharedServerOutage in
 * scope to show what still works without the server: a failed course change, logout and the
 * progress pull.
 */
#include "lesson_list_controller_fixture.h"

#include "core/util/settings/site_settings.h"
#include "home/presentation/logic/lesson_list/hidden_menu_commands.h"
#include "support/table_rows.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class LessonListMenuTest : public LessonListControllerTest {
protected:
    // Picks a menu item by its text, then settles the work that choice schedules.
    void choose(const QString& item)
    {
        controller->onPopupMenuItemSelected(item);
        settle();
    }
    // Answers the dialog or screen on top and lets what follows run.
    void answer(const QVariant& result)
    {
        navigator.pop(result);
        settle();
    }
    // Every progress row, unfiltered.
    std::vector<UserProgressTableData> progress() { return UserProgressTableTable(database().database()).select({}); }
    std::size_t progressRows() { return progress().size(); }
    // The rows of the stored course.
    std::size_t courseProgressRows()
    {
        // Counts only the rows whose language is "hi".
        return UserProgressTableTable(database().database()).select(UserProgressTable::language == QStringLiteral("hi")).size();
    }
};

TEST_F(LessonListMenuTest, TheSideScreensOpenOnceAndTheListStaysSilentUntilTheyClose)
{
    // Each menu item paired with the screen it must open.
    const std::pair<const char*, const char*> cases[] = {
        {"Edit Profile", "EditProfileScreen"},
        {"Contact Dovrel", "ContactDovrelStatusListScreen"},
        {"your progress", "UserLessonProgressStatusListScreen"},
        {"Notifications", "NotificationListScreen"},
    };
    openStoredCourse();
    for (const auto& [item, screen] : cases) {
        SCOPED_TRACE(item);
        choose(item);
        EXPECT_EQ(navigator.depth(), 2);
        EXPECT_EQ(topScreen(), screen);
        // The list stays silent while the side screen is over it; closing the screen lets it speak
        // again.
        EXPECT_TRUE(controller->speakingSuppressed);
        answer({});
        EXPECT_FALSE(controller->speakingSuppressed);
    }
    // These two are compared as written.
    for (const char* item : {"contact dovrel", "notifications"}) {
        choose(item);
        // The lowercase forms of these two items open no screen, so the depth stays 1.
        EXPECT_EQ(navigator.depth(), 1) << item;
    }
}

TEST_F(LessonListMenuTest, TheMenuHandsOnTheChosenItemAndClosingItRunsNothing)
{
    openStoredCourse();
    controller->openMoreOptions();
    ASSERT_EQ(topScreen(), "MoreOptionsMenu");
    // Cleared so that only the focus request made by closing the menu is checked.
    focusTargets.clear();
    answer({});
    EXPECT_EQ(navigator.depth(), 1);
    // Closing the menu without an answer only moves the focus off the header buttons.
    EXPECT_EQ(focusTargets, std::vector<LessonListFocus>{LessonListFocus::offHeaderButtons});

    controller->openMoreOptions();
    // An answer from the menu runs the item as if it were chosen directly: the theme dialog opens
    // once and the list is not left silenced.
    answer(QStringLiteral("Accessibility Option"));
    EXPECT_EQ(themeDialogsOpened, 1);
    EXPECT_FALSE(controller->speakingSuppressed);

    controller->openMoreOptions();
    answer(QStringLiteral("Contact Dovrel"));
    EXPECT_EQ(topScreen(), "ContactDovrelStatusListScreen");
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(LessonListMenuTest, ChangeCourseLanguageCancelledChangesNothingAndAChosenCourseIsNamedAtOnce)
{
    openStoredCourse();
    choose("Change Course Language");
    // The course chooser opens once, in its form with false.
    EXPECT_EQ(learner.firstRunForms, std::vector<bool>{false});
    EXPECT_TRUE(controller->speakingSuppressed);
    // An empty choice acts as a cancel: the name stays Hindi and all ten lessons still show.
    learner.chooseCourse("");
    EXPECT_FALSE(controller->speakingSuppressed);
    EXPECT_EQ(controller->courseLanguageName.value(), "Hindi");
    EXPECT_EQ(shownNames().size(), 10);

    // Clearing the name and the all-lessons flag shows that choosing "HI" sets both again. The
    // name is set at once, but the flag is set only after settle(). Unlike the two items above,
    // the lowercase form of this item is accepted.
    controller->showingAllLessons = false;
    controller->courseLanguageName.set(QString());
    choose("change course language");
    learner.chooseCourse("HI");
    EXPECT_EQ(controller->courseLanguageName.value(), "Hindi");
    settle();
    EXPECT_TRUE(controller->showingAllLessons);
    EXPECT_FALSE(controller->speakingSuppressed);
}

TEST_F(LessonListMenuTest, ACourseChangeWhoseDownloadFailsLeavesThePreviousCourseUsableOffline)
{
    openStoredCourse();
    // Lesson 1 gets two sub-lessons so the offline tap at the end has something to open.
    StoredLessonCourse::storeSubLessons(1, 2);
    choose("Change Course Language");
    learner.chooseCourse("EN_MR");
    EXPECT_EQ(controller->courseLanguageName.value(), "English Typing Marathi Instructions");
    // The new course's lessons and settings arrive; its recordings do not.
    ASSERT_TRUE(waitUntil([this] {
        scheduler.runPending();
        return downloader.isRunning();
    }));
    // While the new course's recordings are downloading, the stored course is still HI, even
    // though the new name already shows.
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "HI");
    downloader.finish(DownloadStatus::failed);
    settle();

    // The failed download opens a dialog and puts the previous course's name back.
    EXPECT_EQ(topScreen(), "CourseNotDownloadedDialog");
    EXPECT_EQ(controller->courseLanguageName.value(), "Hindi");
    answer({});
    EXPECT_TRUE(controller->contentSync().fetchDataFromServerState.value().lessonsReady());
    EXPECT_EQ(shownNames().size(), 10);
    EXPECT_FALSE(controller->speakingSuppressed);
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "HI");
    // EN_MR is not recorded as complete content.
    EXPECT_EQ(LocalSfStorage().isCourseContentComplete("EN_MR"), false);

    // The next start, without the server: the course in use opens, and so do its lessons.
    SharedServerOutage outage;
    // Opening again under the outage loads everything from the database: the HI course, its ten
    // lessons and lesson 1's two sub-lessons.
    open();
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "HI");
    EXPECT_EQ(controller->courseLanguageName.value(), "Hindi");
    EXPECT_EQ(shownNames().size(), 10);
    EXPECT_EQ(Constants::loadedCourseLanguage, "HI");
    controller->onLessonTapped(0);
    scheduler.runPending();
    EXPECT_EQ(topScreen(), "WelcomeToSubLEssonScreen");
    EXPECT_EQ(Constants::subLessonList.size(), 2U);
}

TEST_F(LessonListMenuTest, AChangeToACourseStoredWholeNeedsNoServer)
{
    // Three EN_MR lessons with ids 2001 to 2003 are stored locally, so the change can load them
    // with the server down.
    for (int number = 1; number <= 3; ++number)
        insertRow<LessonTable>(database().database(), {{"server_id", QString::number(2000 + number)},
                                                       {"number", qint64(number)},
                                                       {"course_language_id", QStringLiteral("EN_MR")}});
    SharedServerOutage outage;
    openStoredCourse();

    choose("Change Course Language");
    learner.chooseCourse("EN_MR");
    settle();
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "EN_MR");
    EXPECT_EQ(controller->courseLanguageName.value(), "English Typing Marathi Instructions");
    EXPECT_EQ(shownNames().size(), 3);
    // Depth 1: nothing opens over the list for a course already stored.
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(LessonListMenuTest, LogoutAnsweredNoChangesNothing)
{
    openStoredCourse();
    choose("Logout");
    ASSERT_EQ(topScreen(), "LogoutConfirmation");
    answer(QStringLiteral("No"));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_TRUE(LocalSfStorage().isUserSessionLive());
    EXPECT_FALSE(controller->speakingSuppressed);
    // No sign-out request reached the server.
    EXPECT_TRUE(sharedTestServer().requests("DELETE", "sessions/destroy").empty());
}

TEST_F(LessonListMenuTest, LogoutWithoutTheServerLeavesTheLoginScreenAndTheNextLearnerSeesNoProgressOfThisOne)
{
    // One progress row on lesson 4, belonging to the first learner.
    StoredLessonCourse::storeProgressOn(StoredLessonCourse::serverId(4));
    openStoredCourse();
    {
        SharedServerOutage outage;
        choose("Logout");
        answer(QStringLiteral("yes"));
        // Waits until the logout is no longer busy; the outage ends when this block closes.
        ASSERT_TRUE(waitUntil([this] { return !controller->logoutUserState.value().busy; }));
    }
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(topScreen(), "LoginScreen");
    LocalSfStorage storage;
    EXPECT_FALSE(storage.isUserSessionLive());
    EXPECT_FALSE(storage.getUserObject());
    // The chosen course outlives the logout.
    EXPECT_EQ(storage.getCurrentCourseLanguage(), StoredLessonCourse::code);
    // The server did not sign the learner out, so their progress is still here.
    EXPECT_EQ(courseProgressRows(), 1U);

    // A different learner signs in. Opening the list drops the former learner's row and starts at
    // lesson index 0.
    StoredLessonCourse::signIn("Ravi", false, 8);
    open();
    EXPECT_EQ(courseProgressRows(), 0U);
    EXPECT_EQ(controller->currentLessonIndex, 0);
}

TEST_F(LessonListMenuTest, TheSameLearnerSigningInAgainKeepsTheirProgress)
{
    StoredLessonCourse::storeProgressOn(StoredLessonCourse::serverId(4));
    openStoredCourse();
    // Signing in again as the default learner keeps the row, and the current lesson stays lesson
    // 4, at index 3.
    StoredLessonCourse::signIn();
    open();
    EXPECT_EQ(courseProgressRows(), 1U);
    EXPECT_EQ(controller->currentLessonIndex, 3);
}

TEST_F(LessonListMenuTest, ASecondLogoutWhileOneRunsIsRefused)
{
    openStoredCourse();
    // The first logout is left running, so the second call finds it busy and is refused with a log
    // line.
    controller->logoutFromServer();
    LogCapture log;
    controller->logoutFromServer();
    EXPECT_TRUE(log.lines(LogChannel::Developer).contains("logout  user already busy"));
    ASSERT_TRUE(waitUntil([this] { return topScreen() == "LoginScreen"; }));
    // Only one sign-out request reaches the server.
    EXPECT_EQ(sharedTestServer().requests("DELETE", "sessions/destroy").size(), 1U);
}

TEST_F(LessonListMenuTest, ThePracticeSwitchWithoutPracticeLessonsOffersAllLessons)
{
    openStoredCourse();
    choose("practice lessons");
    // With no practice-only lessons, the switch opens a dialog; answering true reloads and shows
    // all ten lessons.
    ASSERT_EQ(topScreen(), "NoLessonsDialog");
    EXPECT_FALSE(controller->speakingSuppressed);
    answer(true);
    const FetchDataFromServerState& state = controller->contentSync().fetchDataFromServerState.value();
    ASSERT_TRUE(state.lessonsReady());
    EXPECT_EQ(state.lessons()->size(), 10U);
    EXPECT_EQ(shownNames().size(), 10);
    EXPECT_TRUE(controller->showingAllLessons);
}

TEST_F(LessonListMenuTest, ThePracticeSwitchShowsThePracticeLessonsThenAllAgain)
{
    openStoredCourse();
    // Lessons 2 and 5 become practice-only. The search text "7" is set first to show that the
    // switch clears it.
    database().database().execute(QStringLiteral("UPDATE lesson_table SET practice_only = 1 WHERE number IN (2, 5);"));
    controller->onSearchTextEdited("7");
    // The item "all lessons" turns showingAllLessons off and leaves only lessons 2 and 5, ids 1002
    // and 1005; "practice lessons" turns it back on.
    choose("all lessons");
    EXPECT_FALSE(controller->showingAllLessons);
    EXPECT_EQ(shownNames(), QStringList({"2. Lesson 2", "5. Lesson 5"}));
    EXPECT_EQ(Constants::lessonIdList, QStringList({"1002", "1005"}));
    EXPECT_EQ(controller->searchText.value(), "");
    EXPECT_FALSE(controller->speakingSuppressed);
    choose("practice lessons");
    EXPECT_TRUE(controller->showingAllLessons);
    EXPECT_EQ(shownNames().size(), 10);
}

// The current lesson is no practice lesson: the first practice lesson takes the focus (and, as
// a row does, says its name), so the arrow keys work at once.
TEST_F(LessonListMenuTest, ThePracticeSwitchFocusesTheFirstRowWhenTheCurrentLessonIsNotListed)
{
    StoredLessonCourse::signIn();
    StoredLessonCourse::chooseCourse();
    StoredLessonCourse::storeLessons(10);
    // Progress on lesson 3 makes the current lesson index 2, a lesson that is not practice-only.
    StoredLessonCourse::storeProgressOn(StoredLessonCourse::serverId(3));
    open();
    database().database().execute(QStringLiteral("UPDATE lesson_table SET practice_only = 1 WHERE number IN (2, 5);"));
    // A second of virtual time lets the startup focus and scroll run before their records are
    // cleared.
    scheduler.advance(1000);
    focusTargets.clear();
    scrolledTo.clear();

    choose("all lessons");
    scheduler.advance(1000);
    // Lesson 3 is not listed, so the current index falls to row 0, which gets both the focus and
    // the scroll.
    EXPECT_EQ(controller->currentLessonIndex, 0);
    EXPECT_EQ(focusTargets.back(), LessonListFocus::currentLesson);
    EXPECT_EQ(scrolledTo, std::vector<int>{0});
}

TEST_F(LessonListMenuTest, ThePracticeSwitchWithoutAStoredCourseShowsTheFailureAndLetsTheListSpeakAgain)
{
    openStoredCourse();
    // Without the stored course preference the switch fails: the state equals the failure record,
    // and the list may speak again.
    stores.preferences.remove(QStringLiteral("current_course_language_client_release_2"));
    choose("practice lessons");
    EXPECT_EQ(controller->contentSync().fetchDataFromServerState.value(), FetchDataFromServerState::failureRecord());
    EXPECT_FALSE(controller->speakingSuppressed);
}

TEST_F(LessonListMenuTest, DeleteAccountOpensTheWebSiteOrPrintsWhyItCannot)
{
    openStoredCourse();
    choose("Delete Account");
    // The first choice opens the site's home page from the site settings. After the opener is made
    // to fail, the lowercase choice prints the opener's error on standard output.
    EXPECT_EQ(urlOpener.opened(), QStringList{SiteSettings::load().homePage()});
    urlOpener.failWith("no browser");
    LogCapture log;
    choose("delete account");
    EXPECT_TRUE(log.lines(LogChannel::StandardOutput).contains("Error in launching url no browser"));
}

TEST_F(LessonListMenuTest, TheHiddenCommandsTheirKeysAndTheDialogsTheyOpen)
{
    // Control and Shift together are required. Control alone, an unmapped key or an added Alt
    // gives no item.
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<QString> item;
    };
    const Case cases[] = {
        {Qt::Key_O, both, "sync data offline"},  {Qt::Key_D, both, "delete account"},
        {Qt::Key_P, both, "practice lessons"},   {Qt::Key_K, both, "set dubious keys"},
        {Qt::Key_N, both, "Notifications"},      {Qt::Key_P, Qt::ControlModifier, std::nullopt},
        {Qt::Key_X, both, std::nullopt},         {Qt::Key_N, both | Qt::AltModifier, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hiddenMenuCommand(c.key, c.modifiers), c.item) << c.key;

    openStoredCourse();
    controller->onHiddenCommandKey(Qt::Key_K, both);
    EXPECT_EQ(topScreen(), "DubiousKeysDialog");
    answer({});
    controller->onHiddenCommandKey(Qt::Key_O, both);
    // Control+Shift+O opens the file picker for an offline sync.
    EXPECT_TRUE(filePicker.isOpen());
    filePicker.cancel();
    // The cancelled pick goes back to the server's content: its lessons answer is let arrive
    // here, so that what it starts ends with this test.
    ASSERT_TRUE(waitUntil([this] {
        scheduler.runPending();
        return !controller->contentSync().fetchDataFromServerState.value().fetchingLessons();
    }));
    settle();
}

// Control+Shift+N on "More Options": the focus leaves the button for the current row, which
// must not say its name under the notification list opening over the list.
TEST_F(LessonListMenuTest, AHiddenCommandFromAHeaderButtonLeavesTheRowItFocusesSilent)
{
    openStoredCourse();
    scheduler.advance(1000);
    // Mimics the screen: moving the focus off the header buttons focuses the current row, which as
    // a row would say its name.
    const auto rowFocusedByTheScreen = controller->onFocusRequest([this](LessonListFocus target) {
        if (target == LessonListFocus::offHeaderButtons)
            controller->onLessonRowFocused(controller->currentLessonIndex);
    });
    const std::size_t playedBefore = namePlayer().playedBytes().size();

    controller->onHiddenCommandKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    // The fixture is told the list is no longer on top, since the notification screen covers it.
    listOnTop = false;
    EXPECT_EQ(topScreen(), "NotificationListScreen");
    scheduler.advance(1000);
    // A second later, no name bytes have been played and nothing has been spoken.
    EXPECT_EQ(namePlayer().playedBytes().size(), playedBefore);
    EXPECT_TRUE(speechEngine().spokenTexts().isEmpty());
}

TEST_F(LessonListMenuTest, AProgressPullWithoutTheServerKeepsEveryLocalRow)
{
    // Two local rows of lesson 3 in "mr", with status in_progress.
    for (const char* subLesson : {"31", "32"}) {
        insertRow<UserProgressTable>(database().database(), {{"lesson_id", QStringLiteral("3")},
                                                             {"sublesson_id", QString::fromLatin1(subLesson)},
                                                             {"language", QStringLiteral("mr")},
                                                             {"status", QStringLiteral("in_progress")}});
    }
    {
        SharedServerOutage outage;
        openStoredCourse();
    }
    // The failed pull leaves both local rows, loadedOk stays false, and the ten lessons still
    // show.
    EXPECT_EQ(progressRows(), 2U);
    EXPECT_FALSE(controller->userLessonProgressStatusListState.value().loadedOk);
    EXPECT_EQ(shownNames().size(), 10);

    // Reached, the server's list replaces them.
    open();
    EXPECT_TRUE(controller->userLessonProgressStatusListState.value().loadedOk);
    // Once the server is reached, its single row replaces the local ones.
    ASSERT_EQ(progressRows(), 1U);
    EXPECT_EQ(progress().front().lesson_name, "Home row");
}

}  // namespace
