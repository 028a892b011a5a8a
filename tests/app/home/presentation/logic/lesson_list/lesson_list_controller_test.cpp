/*
 * Checks the lesson list controller through the fixture: loading and naming a stored course, the
 * first-run course choice, a missing stored user, the current lesson chosen from progress, number
 * search, spoken row names with their delay and press-Enter prompt, the rules that silence them,
 * refresh on return, row activation and the list's key handlers. Time passes only through the
 * virtual scheduler, so each test drives delays exactly with advance and runPending and reads what
 * was said from the fake engines.
 */
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "lesson_list_controller_fixture.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/stored_lesson_course.h"

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

TEST_F(LessonListControllerTest, StoredCourseIsShownAndNamedOnceLoaded)
{
    StoredLessonCourse::signIn("Asha");
    StoredLessonCourse::chooseCourse();
    StoredLessonCourse::storeLessons(10);
    open();

    EXPECT_EQ(controller->userName.value(), "Asha");
    EXPECT_EQ(controller->courseLanguageName.value(), "Hindi");
    EXPECT_TRUE(controller->contentSync().fetchDataFromServerState.value().lessonsReady());
    EXPECT_EQ(shownNames().size(), 10);
    EXPECT_EQ(shownNames().front(), "1. Lesson 1");
    // No progress is stored, so the first row is the current lesson.
    EXPECT_EQ(controller->currentLessonIndex, 0);
    // Without progress the first row is current and nothing is scrolled.
    EXPECT_TRUE(scrolledTo.empty());
    // The speech engine is set up for the course: the hi-IN tag matches the Hindi course, with
    // these pitch, rate and volume values.
    EXPECT_EQ(speechEngine().language(), "hi-IN");
    EXPECT_DOUBLE_EQ(speechEngine().pitch(), 1.1);
    EXPECT_DOUBLE_EQ(speechEngine().rate(), 0.5);
    EXPECT_DOUBLE_EQ(speechEngine().volume(), 1.0);
    // A course was already chosen, so no course dialog was opened.
    EXPECT_TRUE(learner.firstRunForms.empty());
}

TEST_F(LessonListControllerTest, TheLearnersNameFollowsTheUserRecordWhileScreensAreOverTheList)
{
    StoredLessonCourse::signIn("Asha");
    StoredLessonCourse::chooseCourse();
    StoredLessonCourse::storeLessons(3);
    open();
    listOnTop = false;  // the edit-profile screen is over the list

    // Writing the record alone leaves the shown name unchanged; only fetchUserData hands it to the
    // list, here even while another screen covers it.
    LocalSfStorage().updateUserData(nlohmann::ordered_json::parse(R"({"data":{"user":{"id":7,"name":"Asha K","topics":[]}}})"));
    EXPECT_EQ(controller->userName.value(), "Asha");
    userRecord.fetchUserData();
    EXPECT_EQ(controller->userName.value(), "Asha K");

    controller.reset();
    userRecord.fetchUserData();  // a record outliving the list calls no one
}

TEST_F(LessonListControllerTest, TheCourseBoxStaysEmptyUntilAStoredCourseHasLoaded)
{
    StoredLessonCourse::signIn();
    StoredLessonCourse::chooseCourse();
    StoredLessonCourse::storeLessons(3);
    // Built without open and with empty routes and a list always on top, so the subscriptions
    // below are attached before any pending work has run.
    controller = std::make_unique<LessonListController>(
        LessonListController::Services{scheduler, clock, players, speech, downloader, filePicker, navigator,
                                       learner, urlOpener, [] { return true; }, userRecord},
        LessonListRoutes{});
    QStringList events;
    Subscription ready = controller->contentSync().fetchDataFromServerState.subscribe(
        [&](const FetchDataFromServerState& state) {
            if (state.lessonsReady())
                events << "ready";
        });
    Subscription named = controller->courseLanguageName.subscribe([&](const QString& name) { events << name; });
    scheduler.runPending();
    // One runPending pass delivers both events, lessons ready before the course name.
    EXPECT_EQ(events, QStringList({"ready", "Hindi"}));
}

TEST_F(LessonListControllerTest, FirstStartAsksForTheCourseAndNamesItBeforeLoadingIt)
{
    StoredLessonCourse::signIn();
    StoredLessonCourse::storeLessons(4);
    open();
    // Without a chosen course the dialog opens once in its first-run form, no name is shown and no
    // content load has started.
    ASSERT_EQ(learner.firstRunForms, std::vector<bool>{true});
    EXPECT_EQ(controller->courseLanguageName.value(), "");
    EXPECT_FALSE(controller->contentSync().fetchDataFromServerState.value().started());

    QStringList events;
    Subscription ready = controller->contentSync().fetchDataFromServerState.subscribe(
        [&](const FetchDataFromServerState& state) {
            if (state.lessonsReady())
                events << "ready";
        });
    Subscription named = controller->courseLanguageName.subscribe([&](const QString& name) { events << name; });
    // The first-run form stores HI before answering, so the name arrives before the load, giving
    // Hindi then ready.
    learner.chooseCourse("HI");
    settle();
    EXPECT_EQ(events, QStringList({"Hindi", "ready"}));
    EXPECT_EQ(shownNames().size(), 4);
}

TEST_F(LessonListControllerTest, ACancelledFirstChoiceLoadsNothing)
{
    StoredLessonCourse::signIn();
    open();
    // An empty code is a cancel: nothing is stored, and the fetch state stays equal to a default
    // one.
    learner.chooseCourse("");
    scheduler.runPending();
    EXPECT_EQ(controller->courseLanguageName.value(), "");
    EXPECT_EQ(controller->contentSync().fetchDataFromServerState.value(), FetchDataFromServerState());
}

TEST_F(LessonListControllerTest, WithoutAStoredUserTheLearnerSignsInAgain)
{
    // A user id without the user's record.
    stores.preferences.set(QStringLiteral("user_id_client_release_2"), std::int64_t(7));
    // The preference alone makes the session count as live, so open must find the missing record
    // itself.
    ASSERT_TRUE(LocalSfStorage().isUserSessionLive());
    open();
    EXPECT_EQ(navigator.topWidget()->objectName(), "LoginScreen");
    // The stack holds only the login screen; the base list page is no longer under it.
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_FALSE(LocalSfStorage().isUserSessionLive());
    EXPECT_TRUE(learner.firstRunForms.empty());
}

TEST_F(LessonListControllerTest, TheNewestProgressMakesItsLessonCurrentScrolledToAndFocused)
{
    using F = LessonListFocus;
    struct Case {
        const char* name;
        std::optional<qint64> progressOn;
        int current;
        std::vector<int> scrolledTo;
        std::vector<F> focusTargets;
    };
    // Progress on lesson 7 makes index 6 current; progress on an id no lesson has leaves index -1
    // yet still scrolls to -1 and focuses; no progress keeps index 0 with no scroll or focus.
    const Case cases[] = {
        {"lesson 7", StoredLessonCourse::serverId(7), 6, {6}, {F::offHeaderButtons, F::currentLesson}},
        {"a lesson not listed", 99, -1, {-1}, {F::offHeaderButtons, F::currentLesson}},
        {"no progress", std::nullopt, 0, {}, {}},
    };
    StoredLessonCourse::signIn();
    StoredLessonCourse::chooseCourse();
    StoredLessonCourse::storeLessons(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress is cleared before each case and open builds a fresh controller, so no case
        // carries over into the next.
        database().database().execute("DELETE FROM user_progress_table;");
        if (c.progressOn)
            StoredLessonCourse::storeProgressOn(*c.progressOn);
        focusTargets.clear();
        scrolledTo.clear();
        open();
        EXPECT_EQ(controller->currentLessonIndex, c.current);
        // 499 ms after open exactly one focus request, off the header buttons, has arrived when
        // any is expected; the scroll and the current-lesson focus are checked one millisecond
        // later.
        scheduler.advance(499);
        EXPECT_EQ(focusTargets.size(), std::min<std::size_t>(1, c.focusTargets.size()));
        scheduler.advance(1);
        EXPECT_EQ(scrolledTo, c.scrolledTo);
        EXPECT_EQ(focusTargets, c.focusTargets);
    }
}

TEST_F(LessonListControllerTest, SearchShowsOnlyTheLessonWithExactlyThatNumber)
{
    openStoredCourse(12);
    // The number must match as a whole: 05 finds nothing though lesson 5 exists, and 13 is past
    // the last of 12 lessons.
    const std::pair<const char*, QStringList> cases[] = {
        {"5", {"5. Lesson 5"}},
        {"12", {"12. Lesson 12"}},
        {"05", {}},
        {"13", {}},
    };
    for (const auto& [text, shown] : cases) {
        // Any search resets the current index to 0, so it is set to 4 first to make the reset
        // visible.
        controller->currentLessonIndex = 4;
        controller->onSearchTextEdited(text);
        EXPECT_EQ(shownNames(), shown) << text;
        EXPECT_EQ(controller->currentLessonIndex, 0) << text;
    }
    // An empty search brings back all 12 lessons.
    controller->onSearchTextEdited("");
    EXPECT_EQ(shownNames().size(), 12);
}

// The focus stays in the search field, so the list itself says that a search found nothing,
// once the typing has paused; a search that finds a lesson, or a cleared field, says nothing.
TEST_F(LessonListControllerTest, ASearchThatFindsNothingIsSaidOnceTheTypingPauses)
{
    openStoredCourse(12);
    // Lets the start-up delays pass, so each case counts only texts spoken after it begins.
    scheduler.advance(1000);
    // Only the text standing when the typing pauses counts: 9 finds lesson 9, 9 then 99 and 0 find
    // nothing, 13 then 1 ends on a match, and 13 then an empty field says nothing.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"9"}, {}},
        {{"9", "99"}, {"No Lesson Found"}},
        {{"0"}, {"No Lesson Found"}},
        {{"13", "1"}, {}},
        {{"13", ""}, {}},
    };
    for (const auto& [typed, said] : cases) {
        SCOPED_TRACE(typed.join(" then ").toStdString());
        const qsizetype before = speechEngine().spokenTexts().size();
        for (const QString& text : typed)
            controller->onSearchTextEdited(text);
        // 100 ms after the last edit is past the pause, so any "No Lesson Found" has been spoken
        // by now.
        scheduler.advance(100);
        EXPECT_EQ(speechEngine().spokenTexts().mid(before), said);
        // Clearing the field and passing its pause starts the next case from the full list.
        controller->onSearchTextEdited("");
        scheduler.advance(100);
    }
}

TEST_F(LessonListControllerTest, FiveQuickFocusChangesSayOnlyTheLastRow)
{
    openStoredCourse();
    // Rows 3 to 7 are focused 20 ms apart, each inside the delay, so each cancels the one before;
    // after the loop and the 80 ms below, 100 ms have passed since row 7 (lesson 8), and only its
    // recording plays, with no speech.
    for (int row = 3; row <= 7; ++row) {
        controller->onLessonRowFocused(row);
        scheduler.advance(20);
    }
    scheduler.advance(80);
    EXPECT_EQ(namePlayer().playedBytes(), std::vector<QByteArray>{StoredLessonCourse::nameRecording(8)});
    EXPECT_TRUE(speechEngine().spokenTexts().isEmpty());
}

TEST_F(LessonListControllerTest, TheFirstRowsNameIsFollowedOnceByThePressEnterPrompt)
{
    openStoredCourse();
    // Recording bytes for lessons 1 and 2 and the prompt, compared in play order.
    const QByteArray name1 = StoredLessonCourse::nameRecording(1);
    const QByteArray name2 = StoredLessonCourse::nameRecording(2);
    const QByteArray prompt = StoredLessonCourse::pressEnterRecording();

    controller->onLessonRowFocused(0);
    scheduler.advance(100);
    // Ending lesson 1's name starts the prompt; ending the prompt plays nothing more.
    namePlayer().finishPlaying();
    scheduler.runPending();
    namePlayer().finishPlaying();
    scheduler.runPending();
    EXPECT_EQ(namePlayer().playedBytes(), (std::vector<QByteArray>{name1, prompt}));

    // Left before its name ends: the prompt follows the next sound that ends.
    controller->onLessonRowFocused(0);
    scheduler.advance(100);
    controller->onLessonRowFocused(1);
    scheduler.advance(100);
    namePlayer().finishPlaying();
    scheduler.runPending();
    // Row 0 again plays name1, row 1 then plays name2 in its place, and the prompt comes only
    // after name2 ends, so the history ends name1, name2, prompt.
    EXPECT_EQ(namePlayer().playedBytes(), (std::vector<QByteArray>{name1, prompt, name1, name2, prompt}));
}

TEST_F(LessonListControllerTest, ANameWithoutRecordingIsSpokenAsNumberAndName)
{
    openStoredCourse();
    // Row 2 is lesson 3, which has no recording here, so the engine speaks its row text in the
    // course language and the player plays nothing.
    controller->onLessonRowFocused(2);
    scheduler.advance(100);
    EXPECT_EQ(speechEngine().spokenTexts(), QStringList{"3. Lesson 3"});
    EXPECT_EQ(speechEngine().language(), "hi-IN");
    EXPECT_TRUE(namePlayer().playedBytes().empty());
}

TEST_F(LessonListControllerTest, NothingIsSaidWhileAMenuActionRunsOrAnotherScreenIsOnTop)
{
    openStoredCourse();
    // First suppression alone, then the list not being on top alone, each keeps the same row from
    // being said.
    controller->speakingSuppressed = true;
    controller->onLessonRowFocused(1);
    scheduler.advance(100);
    controller->speakingSuppressed = false;
    listOnTop = false;
    controller->onLessonRowFocused(1);
    scheduler.advance(100);
    EXPECT_TRUE(namePlayer().playedBytes().empty());
    EXPECT_TRUE(speechEngine().spokenTexts().isEmpty());
}

TEST_F(LessonListControllerTest, ReturningWithTheRefreshFlagFindsTheCurrentLessonOnce)
{
    openStoredCourse();
    // Progress added after open is not seen until the refresh flag asks for it; onScreenShown
    // clears the flag and makes lesson 4, index 3, current.
    StoredLessonCourse::storeProgressOn(StoredLessonCourse::serverId(4));
    Constants::lessonListNeedsRefresh = true;
    controller->onScreenShown();
    EXPECT_FALSE(Constants::lessonListNeedsRefresh);
    EXPECT_EQ(controller->currentLessonIndex, 3);

    database().database().execute("DELETE FROM user_progress_table;");
    StoredLessonCourse::storeProgressOn(StoredLessonCourse::serverId(8));
    // Without the flag a second return keeps index 3, though progress now points at lesson 8.
    controller->onScreenShown();
    EXPECT_EQ(controller->currentLessonIndex, 3);
}

TEST_F(LessonListControllerTest, ReturningWithSearchTextShowsAllLessonsAgain)
{
    openStoredCourse();
    controller->onSearchTextEdited("5");
    // Coming back clears the search text and restores all ten rows.
    controller->onScreenShown();
    EXPECT_EQ(controller->searchText.value(), "");
    EXPECT_EQ(shownNames().size(), 10);
}

TEST_F(LessonListControllerTest, ActivatingARowStartsTheLessonAtItsPositionAmongTheLoadedLessons)
{
    openStoredCourse();
    // Lesson 5 gets two sub-lessons, and the search for 5 leaves it as row 0.
    StoredLessonCourse::storeSubLessons(5, 2);
    controller->onSearchTextEdited("5");
    listOnTop = false;
    // With another screen over the list the activation opens nothing, so the unnamed base page is
    // still on top.
    controller->onLessonRowActivated(0);
    scheduler.runPending();
    EXPECT_EQ(topScreen(), "");
    listOnTop = true;
    controller->onLessonRowActivated(0);
    scheduler.runPending();
    EXPECT_EQ(topScreen(), "WelcomeToSubLEssonScreen");
    // 4 is lesson 5's position among all loaded lessons, not its filtered row 0.
    EXPECT_EQ(Constants::activeLessonIndex, 4);
}

TEST_F(LessonListControllerTest, TheListsKeysMoveTheFocusAndTabSilencesTheName)
{
    using F = LessonListFocus;
    openStoredCourse();
    controller->onLessonRowFocused(1);
    scheduler.advance(100);
    ASSERT_EQ(namePlayer().state(), PlayerState::playing);
    const int stopsBefore = speechEngine().stopCount();
    // Tab from the list stops both the name player and the speech engine.
    controller->onListTab();
    EXPECT_EQ(namePlayer().state(), PlayerState::stopped);
    EXPECT_GT(speechEngine().stopCount(), stopsBefore);

    LogCapture log;
    // These handlers only request focus, in order: search field, more options button, course box,
    // current lesson; at least one of them writes the developer log line checked below.
    controller->onListReverseTab();
    controller->onSearchTab();
    controller->onSearchDown();
    EXPECT_EQ(focusTargets, (std::vector<F>{F::searchField, F::moreOptionsButton, F::courseLanguageBox, F::currentLesson}));
    EXPECT_TRUE(log.lines(LogChannel::Developer).contains("this is called"));
}

TEST_F(LessonListControllerTest, NothingIsSaidAfterTheListIsGone)
{
    openStoredCourse();
    controller->onLessonRowFocused(0);
    scheduler.advance(100);
    // Row 4 is focused, but the controller is destroyed before its delay passes, so only lesson
    // 1's name was ever played and the player ends released.
    controller->onLessonRowFocused(4);
    const std::shared_ptr<FakeAudioPlayer> player = players.players().front();
    controller.reset();
    scheduler.advance(1000);
    EXPECT_EQ(player->state(), PlayerState::released);
    EXPECT_EQ(player->playedBytes(), std::vector<QByteArray>{StoredLessonCourse::nameRecording(1)});
    EXPECT_FALSE(speech.engines().front()->isSpeaking());
}

}  // namespace
