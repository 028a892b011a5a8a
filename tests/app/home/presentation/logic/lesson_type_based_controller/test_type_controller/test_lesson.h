#pragma once

#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "support/lesson_fixture.h"
#include "support/lesson_session.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavrinex::testing {

inline constexpr std::uint64_t enterKey = 4294967309;

// Lesson "L1" (number 7) of the course "EN" with the sub-lessons "S1" and "S2", the first
// running, over the lesson fixture (real database, the fake server for the progress). The
// controller gets the fake keyboard's events as its screen hands them over; the welcome screens
// and summaries it opens are recorded. Recordings are read by a reader that gives each file's
// path as its bytes and fails for "null", so a prompt without a recording is spoken.
template <typename Controller>
class TestLesson : public ::testing::Test {
protected:
    TestLesson()
    {
        sharedTestServer().reset();
        HomeRemoteDatasource::instance().deleteAllProgressAfterLogout();
        fx.chooseCourse(QStringLiteral("EN"));
        Constants::listOfLessonTableData = {{.serverId = "L1", .number = 7, .name = "First test"}};
        Constants::lessonIdList = {"L1"};
        Constants::activeLessonIndex = 0;
        Constants::currentLessonTitle = QStringLiteral("7. First test");
        fx.runSubLessons({"S1", "S2"});
        LessonScreens::setWelcomeScreenBuilder([this](ScreenContext&, bool isLessonStart) {
            welcomeScreens.push_back(isLessonStart);
            return LessonScreenStack::screen("welcome");
        });
        LessonScreens::setTestSummaryBuilder([this](ScreenContext&, const TestSummaryArguments& arguments) {
            summaries.push_back(arguments);
            return LessonScreenStack::screen("summary");
        });
        fx.navigator.push(Route::page(lessonListRouteName, [] { return LessonScreenStack::screen("list"); }));
        fx.navigator.push(Route::page(QString(), [] { return LessonScreenStack::screen("lesson"); }));
    }
    ~TestLesson() override
    {
        keys.cancel();
        controller.reset();
        LessonScreens::setWelcomeScreenBuilder({});
        LessonScreens::setTestSummaryBuilder({});
    }

    LessonSettings settings()
    {
        LessonSettings s;
        s.read = [](const QString& folder, const QString& name) {
            if (name.isEmpty() || name.toLower() == "null")
                throw AppError("missing");
            return (folder + name).toUtf8();
        };
        s.speech = {std::chrono::milliseconds(50), [](bool english) { return QString(english ? "en-US" : "hi-IN"); }, {}};
        s.feedback = {{{"Well done"}, {"right.mp3"}}, {{"Try again"}, {"wrong.mp3"}}, "M/", s.read};
        s.idle = {std::chrono::seconds(30), 2, {"Are you there"}, {"idle.mp3"}, "M/", {}, s.read};
        s.instructions = {"T/", "S/", s.read};
        s.character = {{}, "C/", s.read};
        s.subTaskSuccessFolder = "I/";
        s.subLessonSuccessFolder = "L/";
        return s;
    }

    // One task of `subLesson` whose sub-tasks expect `inputs`, each followed by the success
    // text "Good" and its recording "good.mp3".
    void storeTask(const QString& subLesson, const QStringList& inputs)
    {
        StoredTask task{.instruction = "Type these"};
        for (const QString& input : inputs)
            task.subTasks.push_back(
                {.expectedInput = input, .instruction = "Type " + input, .infoSuccess = "Good", .infoSuccessAudio = "good.mp3"});
        fx.storeTasks(subLesson, {task});
    }

    // The controller built and started as its screen does, its instructions heard.
    void start() { start(settings()); }
    void start(LessonSettings lessonSettings)
    {
        controller = std::make_unique<Controller>(fx.services, fx.context, std::move(lessonSettings));
        const auto addKeys = [this] {
            keys = fx.keyboard.addHandler([this](const KeyEvent& event) { controller->onKeyPressedByUser(event); });
            handlerAdded = true;
        };
        addKeys();
        controller->attachScreen({.startKeyboardListener = addKeys, .stopKeyboardListener = [this] {
                                      keys.cancel();
                                      handlerAdded = false;
                                  }});
        answeredAt = fx.scheduler.now();
        controller->init();
        hearEverything(3);
    }

    const LessonRecord& state() const { return controller->record(); }
    TextBoxModel& box() { return controller->textBox(); }

    // Each character typed and heard before the next.
    void type(const QString& text)
    {
        for (const QChar key : text) {
            fx.keyboard.tap(key.unicode());
            hearEverything(2);
        }
    }
    // Enter handed in `seconds` (and a little less than one more) after the previous answer
    // was judged, or after the start.
    void answerAfter(double seconds)
    {
        const auto judgedAt = answeredAt + std::int64_t(seconds * 1000);
        ASSERT_LE(fx.scheduler.now() + 100, judgedAt) << "the typing took longer than the answer's time";
        fx.scheduler.advance(judgedAt - 100 - fx.scheduler.now());
        fx.keyboard.tap(enterKey);
        fx.scheduler.advance(100);
        answeredAt = fx.scheduler.now();
    }

    // Lets time run in steps, every utterance and sound heard to its end as it comes.
    void hearEverything(int rounds = 20)
    {
        for (int round = 0; round < rounds; ++round) {
            fx.scheduler.advance(200);
            for (const auto& engine : std::vector(fx.speech.engines()))
                if (engine->isSpeaking())
                    engine->finishSpeaking();
            for (const auto& player : std::vector(fx.audioPlayers.players()))
                if (player->state() == PlayerState::playing)
                    player->finishPlaying();
            fx.scheduler.runPending();
        }
    }

    // The player playing the file at `path`, else null.
    FakeAudioPlayer* playing(const QString& path) const
    {
        for (const auto& player : fx.audioPlayers.players())
            if (player->state() == PlayerState::playing && !player->playedBytes().empty() &&
                player->playedBytes().back() == path.toUtf8())
                return player.get();
        return nullptr;
    }
    int plays(const QString& path) const
    {
        int count = 0;
        for (const auto& player : fx.audioPlayers.players())
            for (const QByteArray& bytes : player->playedBytes())
                count += bytes == path.toUtf8() ? 1 : 0;
        return count;
    }

    // Lets time run until the success recording of the last answer plays.
    FakeAudioPlayer* successPlaying()
    {
        for (int step = 0; step < 100 && !playing("I/good.mp3"); ++step)
            fx.scheduler.advance(10);
        return playing("I/good.mp3");
    }

    static std::vector<UserProgressTableData> progressRows()
    {
        return HomeRemoteDatasource::instance().userProgressTable().select();
    }

    LessonFixture fx;
    std::unique_ptr<Controller> controller;
    Subscription keys;
    bool handlerAdded = false;
    std::int64_t answeredAt = 0;
    std::vector<bool> welcomeScreens;
    std::vector<TestSummaryArguments> summaries;
};

// A navigation test: one task whose text the box shows, sub-tasks named by where the cursor
// starts and where it should end.
template <typename Controller>
class NavigationTestLesson : public TestLesson<Controller> {
protected:
    static StoredSubTask subTask(int start, int expected)
    {
        using namespace Qt::Literals::StringLiterals;
        return {.instruction = u"Go to %1"_s.arg(expected), .infoSuccess = "Good", .infoSuccessAudio = "good.mp3",
                .startingCursorPos = start, .expectedCursorPos = expected};
    }
    void storeText(const QString& text, std::vector<StoredSubTask> subTasks)
    {
        this->fx.storeTasks("S1", {{.instruction = "Move", .subTasks = std::move(subTasks), .preloadedText = text}});
    }
};

}  // namespace tavrinex::testing
