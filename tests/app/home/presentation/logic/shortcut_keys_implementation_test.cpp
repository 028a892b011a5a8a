/*
 * Checks what each lesson shortcut does to the screens, to the shared lesson state in Constants
 * and to the lesson's own steps. The fixture runs course "MR" with lesson L1 of three sub-lessons.
 * It replaces the welcome builder and the games-or-tests list builder with ones that record their
 * arguments. Each ShortcutKeyImplementation gets callbacks that append names to `calls`, so the
 * test checks both which steps ran and their order. Time runs only on the virtual scheduler.
 * SpellingTest adds a controller speech engine, a fake player and helpers that drive the F7
 * spelling to its end.
 */
#include "home/presentation/logic/shortcut_keys_implementation.h"

#include "core/util/content/content_file.h"
#include "core/util/keys/named_keys.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/database_test.h"
#include "support/event_loop_wait.h"
#include "support/fake_audio_player.h"
#include "support/fake_text_to_speech.h"
#include "support/lesson_session.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using testing::FakeAudioPlayer;
using testing::FakeTextToSpeech;

using namespace named_keys;

// A lesson of the course "MR" running its first sub-lesson, whose controller's steps are
// recorded in `calls`.
class ShortcutKeysTest : public testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LocalSfStorage().changeCourseLanguage("MR");
        // Lesson 5 "Home row" has sub-lessons S1, S2 and S3 in that order, and the current
        // sub-lesson index picks among them.
        Constants::listOfLessonTableData = {{.serverId = "L1", .number = 5, .name = "Home row"}};
        Constants::subLessonList = {{.serverId = "S1", .lessonId = "L1"}, {.serverId = "S2", .lessonId = "L1"},
                                    {.serverId = "S3", .lessonId = "L1"}};
        Constants::currentLessonTitle = "5. Home row";
        LessonScreens::setWelcomeScreenBuilder([this](ScreenContext&, bool isLessonStart) {
            welcomeScreens.push_back(isLessonStart);
            return testing::LessonScreenStack::screen("welcome");
        });
        LessonScreens::setGameAndTestTypeLessonListBuilder([this](ScreenContext&, LessonListCategory category) {
            lists.push_back(category);
            return testing::LessonScreenStack::screen("list of games or tests");
        });
    }
    void TearDown() override
    {
        // The builders capture this, so they are cleared before the fixture is destroyed.
        LessonScreens::setWelcomeScreenBuilder({});
        LessonScreens::setGameAndTestTypeLessonListBuilder({});
        testing::resetLessonSession();
        DatabaseTest::TearDown();
    }

    // The lesson's context with every step recorded.
    LessonShortcutContext lesson()
    {
        return {.screen = screens.context,
                .disposeAudioObject = [this] { calls << "dispose"; },
                .stopKeyboardListener = [this] { calls << "stop keys"; },
                .stopCurrentPlayingAudio = [this] { calls << "stop audio"; },
                .afterNextPagePopped = [this] { calls << "resume"; },
                .stopTimerAndAudioOfIdleScenario = [this] { calls << "stop idle"; }};
    }
    std::unique_ptr<ShortcutKeyImplementation> shortcut() { return std::make_unique<ShortcutKeyImplementation>(lesson()); }
    // Returns the implementation so a test can keep it. One that is dropped at once is released
    // right after the key.
    std::unique_ptr<ShortcutKeyImplementation> press(const QString& keyCode)
    {
        auto keys = shortcut();
        keys->onShortCutKeyPressedByUser(keyCode);
        return keys;
    }

    testing::VirtualScheduler scheduler;
    testing::FakeTextToSpeechFactory speechEngines;
    PlatformServices services{.scheduler = &scheduler, .speech = &speechEngines};
    testing::LessonScreenStack screens{services};
    QStringList calls;
    std::vector<bool> welcomeScreens;
    std::vector<LessonListCategory> lists;
};

TEST_F(ShortcutKeysTest, KeysWithoutAShortcutChangeNothing)
{
    Constants::currentSubLessonIndex = 2;
    // None of these keys, nor Shift+F4, nor the plain code "97", has a shortcut.
    for (const QString& key : {QString(f1), QString(f2), QString(f3), QString(f5), QString(f6), QString(f7),
                               QString(f12), QString(shiftF2), QString(controlLeft), QString(controlRight),
                               shiftPrefix + f4, u"97"_s}) {
        press(key);
        EXPECT_TRUE(calls.isEmpty()) << key.toStdString();
        EXPECT_EQ(screens.topScreen(), "lesson") << key.toStdString();
    }
    EXPECT_EQ(Constants::currentSubLessonIndex, 2);
    EXPECT_EQ(Constants::navigationState, NavigationState::before_f10_f11);
    // Nothing was scheduled either, so five seconds later still no step has run.
    scheduler.advance(5000);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ShortcutKeysTest, ExitSilencesTheLessonAndPopsToTheLessonList)
{
    // A lesson started from the games list, which lies underneath it.
    Constants::navigationState = NavigationState::started_a_lesson_after_f10_f11;
    // F4 must pop this screen too, down to the lesson list screen.
    screens.navigator.push(Route::page(QString(), [] { return testing::LessonScreenStack::screen("from the list"); }));
    Constants::currentSubLessonIndex = 1;

    press(f4);
    // F4 stops audio, disposes and stops keys in that order. It pops to the lesson list screen and
    // resets the navigation state, leaving the index and title as they were.
    EXPECT_EQ(calls, QStringList({"stop audio", "dispose", "stop keys"}));
    EXPECT_EQ(screens.navigator.routeNames(), QStringList({"Lesson list screen"}));
    EXPECT_EQ(Constants::navigationState, NavigationState::before_f10_f11);
    EXPECT_EQ(Constants::currentSubLessonIndex, 1);
    EXPECT_EQ(Constants::currentLessonTitle, "5. Home row");
}

TEST_F(ShortcutKeysTest, HelpStartsTheHelpLessonOnceItIsLoaded)
{
    Constants::currentSubLessonIndex = 2;
    // With no help sub-lessons loaded, F8 does nothing.
    press(f8);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(screens.topScreen(), "lesson");
    EXPECT_EQ(Constants::currentLessonTitle, "5. Home row");

    Constants::listOfAllSublessonOfHelpLesson = {{.serverId = "H1"}, {.serverId = "H2"}};
    press(f8);
    // Once two help sub-lessons are loaded, F8 disposes and stops keys. It makes the help lesson
    // the active one at its first sub-lesson and puts its welcome screen above the lesson list.
    EXPECT_EQ(calls, QStringList({"dispose", "stop keys"}));
    EXPECT_EQ(Constants::currentLessonTitle, u"2. हेल्प मार्गदर्शक"_s);
    EXPECT_EQ(Constants::activeLessonIndex, 1);
    EXPECT_EQ(Constants::currentSubLessonIndex, 0);
    // The help sub-lessons replace the lesson's three.
    ASSERT_EQ(Constants::subLessonList.size(), 2u);
    EXPECT_EQ(Constants::subLessonList[1].serverId, "H2");
    EXPECT_EQ(screens.navigator.routeNames(), QStringList({"Lesson list screen", ""}));
    EXPECT_EQ(screens.topScreen(), "welcome");
    EXPECT_EQ(welcomeScreens, std::vector<bool>({true}));
}

TEST_F(ShortcutKeysTest, RestartBeginsTheLessonAgainWithTheKeyboardFree)
{
    Constants::currentSubLessonIndex = 2;
    // F9 frees a blocked keyboard and starts again at sub-lesson 0 with the same three
    // sub-lessons.
    Constants::keyboardBlocked = true;
    press(f9);
    EXPECT_EQ(calls, QStringList({"dispose", "stop keys"}));
    EXPECT_EQ(Constants::currentSubLessonIndex, 0);
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_EQ(Constants::subLessonList.size(), 3u);
    EXPECT_EQ(Constants::currentLessonTitle, "5. Home row");
    // The welcome screen replaces the lesson, so the depth stays 2.
    EXPECT_EQ(screens.navigator.depth(), 2);
    EXPECT_EQ(welcomeScreens, std::vector<bool>({true}));
}

TEST_F(ShortcutKeysTest, ClosingTheListWithDoubleF4ResumesTheLessonOneSecondLater)
{
    // The implementation is kept alive, since the delayed resume belongs to it.
    const auto keys = press(f10);
    // F10 stops keys, the idle timer and audio in that order. It opens the games list above the
    // lesson and marks the list as open.
    EXPECT_EQ(calls, QStringList({"stop keys", "stop idle", "stop audio"}));
    EXPECT_EQ(lists, std::vector<LessonListCategory>({LessonListCategory::games}));
    EXPECT_EQ(Constants::navigationState, NavigationState::pressed_f10_f11);
    EXPECT_EQ(screens.navigator.routeNames(), QStringList({"Lesson list screen", "", ""}));

    calls.clear();
    // The exit result schedules the resume one second later: nothing at 999 ms, the resume at 1000
    // ms.
    screens.navigator.pop(u"exitFromGTList"_s);
    scheduler.advance(999);
    EXPECT_TRUE(calls.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(calls, QStringList({"resume"}));
    EXPECT_EQ(screens.topScreen(), "lesson");
}

TEST_F(ShortcutKeysTest, ListRemovedWithTheLessonReleasesTheLessonsPlayers)
{
    // A null result or "done" is not the exit result. The list closed together with the lesson, so
    // after two seconds only dispose has run.
    for (const QVariant& result : {QVariant(), QVariant(u"done"_s)}) {
        SCOPED_TRACE(result.toString().toStdString());
        const auto keys = press(f11);
        EXPECT_EQ(lists.back(), LessonListCategory::test);
        calls.clear();
        screens.navigator.pop(result);
        scheduler.advance(2000);
        EXPECT_EQ(calls, QStringList({"dispose"}));
    }
}

TEST_F(ShortcutKeysTest, NoResumeWithoutAResumeStepOrAfterTheShortcutIsReleased)
{
    testing::LogCapture log;
    LessonShortcutContext withoutResumeOrIdle = lesson();
    // Without these two steps, F10 skips the idle stop and, on return, only logs that there is
    // nothing to resume.
    withoutResumeOrIdle.afterNextPagePopped = nullptr;
    withoutResumeOrIdle.stopTimerAndAudioOfIdleScenario = nullptr;
    ShortcutKeyImplementation withoutResume(std::move(withoutResumeOrIdle));
    withoutResume.onShortCutKeyPressedByUser(f10);
    EXPECT_EQ(calls, QStringList({"stop keys", "stop audio"}));
    // The lowercase result resumes just as the mixed-case one does, as the later tests show.
    screens.navigator.pop(u"exitfromgtlist"_s);
    scheduler.advance(1000);
    EXPECT_EQ(calls.size(), 2);
    EXPECT_TRUE(log.allLines().join('\n').contains("no step to resume"));

    auto released = press(f10);
    screens.navigator.pop(u"exitfromgtlist"_s);
    // Releasing the implementation within that second cancels its pending resume.
    released.reset();
    scheduler.advance(1000);
    EXPECT_FALSE(calls.contains("resume"));
}

TEST_F(ShortcutKeysTest, OneInstanceServesEveryShortcutOfTheLesson)
{
    ShortcutKeyImplementation keys(lesson());
    keys.onShortCutKeyPressedByUser(f10);
    screens.navigator.pop(u"exitfromgtlist"_s);
    scheduler.advance(1000);
    // F10 left the state marked as the list being open, so it is set back before F11.
    Constants::navigationState = NavigationState::before_f10_f11;
    keys.onShortCutKeyPressedByUser(f11);
    screens.navigator.pop(u"exitfromgtlist"_s);
    scheduler.advance(1000);
    EXPECT_EQ(lists, std::vector<LessonListCategory>({LessonListCategory::games, LessonListCategory::test}));
    // The same instance opened the games list, then the test list, and resumed after each.
    EXPECT_EQ(calls.count("resume"), 2);

    calls.clear();
    keys.onShortCutKeyPressedByUser(f4);
    // F4 from that instance still runs its usual steps and pops to the lesson list.
    EXPECT_EQ(calls, QStringList({"stop audio", "dispose", "stop keys"}));
    EXPECT_EQ(screens.navigator.routeNames(), QStringList({"Lesson list screen"}));
}

TEST_F(ShortcutKeysTest, ListsAreNotOpenedFromALessonStartedInOne)
{
    // In a lesson started from a list, F10 and F11 run no step and open no list, and they leave
    // the stack and state alone.
    Constants::navigationState = NavigationState::started_a_lesson_after_f10_f11;
    press(f10);
    press(f11);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(screens.navigator.depth(), 2);
    EXPECT_EQ(Constants::navigationState, NavigationState::started_a_lesson_after_f10_f11);
}

TEST_F(ShortcutKeysTest, SkipRecordsTheSubLessonAndGoesOn)
{
    testing::sharedTestServer().reset();
    const struct {
        int index;
        int lessonCompleted;
        const char* subLessonId;
    } cases[] = {{1, 0, "S2"}, {2, 1, "S3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Cleared for each case so exactly one progress row is written.
        database().deleteAllProgressAfterLogout();
        Constants::currentSubLessonIndex = c.index;
        Constants::keyboardBlocked = true;
        calls.clear();
        welcomeScreens.clear();
        ScreenContext* lessonEnded = nullptr;
        const auto keys = shortcut();
        keys->skipCurrentSublesson([&](ScreenContext& context) { lessonEnded = &context; });
        EXPECT_EQ(calls, QStringList({"dispose", "stop keys"}));
        EXPECT_FALSE(Constants::keyboardBlocked);
        // Either ending may come after asynchronous work, so the test waits for one of them.
        ASSERT_TRUE(testing::waitUntil([&] { return lessonEnded || !welcomeScreens.empty(); }));

        const auto rows = database().userProgressTable().select();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].sublesson_id, c.subLessonId);
        EXPECT_EQ(rows[0].status, "completed");
        EXPECT_EQ(rows[0].lesson_completed, c.lessonCompleted);
        // A skipped sub-lesson is stored as completed with an accuracy of 0.
        EXPECT_EQ(rows[0].accuracy, 0.0);
        if (c.lessonCompleted) {
            // The lesson end gets the lesson's own screen context, and the index stays on the last
            // sub-lesson.
            EXPECT_EQ(lessonEnded, &screens.context);
            EXPECT_EQ(Constants::currentSubLessonIndex, c.index);
        } else {
            // The next sub-lesson's welcome screen opens as not the lesson's start.
            EXPECT_EQ(welcomeScreens, std::vector<bool>({false}));
            EXPECT_EQ(Constants::currentSubLessonIndex, c.index + 1);
        }
    }
}

// F7: the controller's speech and spelling player, and the course's character folder.
class SpellingTest : public ShortcutKeysTest {
protected:
    void spell(const QString& text)
    {
        keys->spellWord(controllerSpeech, text, [this] { calls << "idle timer"; }, player);
        // Runs whatever the spelling scheduled for the current virtual time.
        scheduler.runPending();
    }
    // Ends each item as it comes and returns what was said ("recording" for a played file).
    QStringList saidToTheEnd()
    {
        // Each round ends whichever of speech or playback is running and notes it. The loop stops
        // when neither is running, and it is bounded at 20 rounds.
        QStringList said;
        for (int item = 0; item < 20; ++item) {
            scheduler.runPending();
            // The newest engine is read, since the spelling may create one per item.
            const auto& speech = speechEngines.engines().back();
            if (speech->isSpeaking()) {
                said << speech->spokenTexts().constLast();
                speech->finishSpeaking();
            } else if (player->state() == PlayerState::playing) {
                said << "recording";
                player->finishPlaying();
            } else {
                break;
            }
        }
        return said;
    }
    void record(const QString& fileName)
    {
        // Writes into the current course's character audio folder, where recordings are looked up.
        const QString folder = toFileSystemPath(Constants::getCharacterAudioFilePath());
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("recorded " + fileName.toUtf8());
    }

    std::unique_ptr<ShortcutKeyImplementation> keys = shortcut();
    std::shared_ptr<FakeTextToSpeech> controllerSpeech = std::make_shared<FakeTextToSpeech>();
    std::shared_ptr<FakeAudioPlayer> player = std::make_shared<FakeAudioPlayer>(scheduler);
};

TEST_F(SpellingTest, EachWordIsSaidThenEachOfItsCharactersInOrder)
{
    spell("ab cd");
    // Each word is said whole, then letter by letter, and the space only separates words.
    EXPECT_EQ(saidToTheEnd(), QStringList({"ab", "a", "b", "cd", "c", "d"}));
    // The idle timer restarts and the controller's speech is stopped once per item, six times in
    // all.
    EXPECT_EQ(calls.count("idle timer"), 6);
    EXPECT_EQ(controllerSpeech->stopCount(), 6);
    for (const auto& speech : speechEngines.engines()) {
        // For course MR, every engine speaks at rate 0.3 in hi-IN.
        EXPECT_EQ(speech->rate(), 0.3);
        EXPECT_EQ(speech->language(), "hi-IN");
    }
}

TEST_F(SpellingTest, CatalogueRowsGiveTheRecordingOrTheirSpokenCharacter)
{
    // "a" has a recording on disk, "b" names a file that is absent, and "c" has no row at all.
    Constants::otherMasterCharactersTableData = {
        {.translatedCharacter = u"ए"_s, .symbol = "a", .translatedAudio = "a.mp3"},
        {.translatedCharacter = u"बी"_s, .symbol = "b", .translatedAudio = "missing.mp3"},
    };
    record("a.mp3");
    spell("abc");
    // So "a" plays its file, "b" is spoken as its translated character, and "c" is spoken as
    // typed.
    EXPECT_EQ(saidToTheEnd(), QStringList({"abc", "recording", u"बी"_s, "c"}));
    EXPECT_EQ(player->playedBytes(), std::vector<QByteArray>({"recorded a.mp3"}));
    EXPECT_EQ(speechEngines.engines().front()->rate(), 0.5);  // "abc" is three units long
}

TEST_F(SpellingTest, UnrecordedItemsAreSpokenInTheCoursesSpellingVoice)
{
    // DE in any case or spacing gives de-DE. Every EN or EN_ course, in any case and with spaces
    // trimmed, gives en-US. MR, HI, KN, the empty name, "Select Language" and no course at all
    // give hi-IN.
    const std::pair<const char*, const char*> cases[] = {
        {"DE", "de-DE"}, {"EN_KN", "en-US"}, {"en_mr ", "en-US"}, {"MR", "hi-IN"}, {nullptr, "hi-IN"},
        {"HI", "hi-IN"}, {"EN_MR", "en-US"}, {"EN_HI", "en-US"}, {"EN", "en-US"}, {"En_Mr", "en-US"},
        {" de", "de-DE"}, {" HI ", "hi-IN"}, {"Select Language", "hi-IN"}, {"KN", "hi-IN"}, {"", "hi-IN"},
    };
    for (const auto& [course, language] : cases) {
        if (course)
            LocalSfStorage().changeCourseLanguage(course);
        else
            stores.preferences.remove("current_course_language_client_release_2");
        spell("x");
        EXPECT_EQ(speechEngines.engines().back()->language(), language) << (course ? course : "none");
    }
}

TEST_F(SpellingTest, ReleasingThePlayerEndsTheSpelling)
{
    spell("ab");
    // Releasing the player while the word is spoken stops the spelling: no new engine is made, and
    // the idle timer ran only for the first item.
    player->release();
    speechEngines.engines().back()->finishSpeaking();
    scheduler.runPending();
    EXPECT_EQ(speechEngines.engines().size(), 1u);
    EXPECT_EQ(calls.count("idle timer"), 1);
}

TEST_F(SpellingTest, FailureAtTheStartSpeaksTheFirstItemOnly)
{
    testing::LogCapture log;
    // The idle step throws at the start.
    keys->spellWord(controllerSpeech, "ab", [] { throw AppError("idle timer broken"); }, player);
    ASSERT_EQ(speechEngines.engines().size(), 1u);
    const auto& speech = speechEngines.engines().back();
    // Only the word itself was spoken, and it was spoken within the call.
    EXPECT_EQ(speech->spokenTexts(), QStringList({"ab"}));
    speech->finishSpeaking();
    // Once that speech finishes the player ends in the completed state, and no further item comes
    // even after a second.
    EXPECT_EQ(player->state(), PlayerState::completed);
    scheduler.advance(1000);
    EXPECT_EQ(speechEngines.engines().size(), 1u);
    // The thrown message is logged.
    EXPECT_TRUE(log.allLines().join('\n').contains("idle timer broken"));
}

}  // namespace
}  // namespace tavrinex
