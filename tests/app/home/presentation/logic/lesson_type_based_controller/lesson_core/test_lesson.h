#pragma once

#include "core/util/routing/lesson_screens.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "support/lesson_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavrinex::testing {

// The skeleton with nothing of a type's own: the character acquaintance defaults.
class TestLesson final : public LessonController<> {
public:
    using LessonController::LessonController;
    using LessonSkeleton::players;
};

// Keys by logical id.
inline constexpr std::uint64_t enterKey = 4294967309;
inline constexpr std::uint64_t escapeKey = 4294967323;
inline constexpr std::uint64_t f1Key = 4294969345;
inline constexpr std::uint64_t f4Key = 4294969348;
inline constexpr std::uint64_t f10Key = 4294969354;
inline constexpr std::uint64_t letterA = 97;
inline constexpr std::uint64_t letterK = 107;

// One running sub-lesson of the course "HI" over the lesson fixture, its recordings read by a
// reader that fails for "missing.mp3" and for "null", and the screen's key handler emulated.
class LessonTest : public ::testing::Test {
protected:
    LessonTest()
    {
        fx.chooseCourse("HI");
        Constants::currentLessonTitle = "1. Keys";
        LessonScreens::setWelcomeScreenBuilder([this](ScreenContext&, bool isLessonStart) {
            welcomeScreens.push_back(isLessonStart);
            return std::make_unique<QWidget>();
        });
        LessonScreens::setHelpKeysScreenBuilder([this](ScreenContext&, std::function<void()> onExit) {
            leaveHelpKeys = std::move(onExit);
            return std::make_unique<QWidget>();
        });
    }
    ~LessonTest() override
    {
        lesson.reset();
        LessonScreens::setWelcomeScreenBuilder({});
        LessonScreens::setHelpKeysScreenBuilder({});
    }

    LessonSettings settings()
    {
        LessonSettings s;
        s.read = read;
        s.speech = {std::chrono::milliseconds(50), [](bool english) { return QString(english ? "en-US" : "hi-IN"); }, {}};
        s.feedback = {{{"Well done"}, {"right.mp3"}}, {{"Try again"}, {"wrong.mp3"}}, "M\\", read};
        s.idle = {std::chrono::seconds(10), 2, {"Are you there"}, {"idle.mp3"}, "M\\", {}, read};
        s.instructions = {"T\\", "S\\", read};
        OtherMasterCharactersTableData ka{};
        ka.englishCharacter = "k";
        ka.translatedCharacter = "क";
        ka.translatedAudio = "ka.mp3";
        s.character = {{ka}, "C\\", read};
        s.subTaskSuccessFolder = "I\\";
        s.subLessonSuccessFolder = "L\\";
        return s;
    }

    // Builds the lesson as its screen would and starts it.
    void start(LessonTypePolicy policy = {})
    {
        lesson = std::make_unique<TestLesson>(fx.services, fx.context, std::move(policy), settings());
        records = lesson->viewState().subscribe([this](const LessonViewState<>& state) { shown.push_back(state); });
        lesson->attachScreen({[this] { addHandler(); }, [this] {
                                  handler.cancel();
                                  handlerAdded = false;
                              }});
        addHandler();
        lesson->init();
    }
    void addHandler()
    {
        if (handlerAdded)
            return;
        handlerAdded = true;
        handler = fx.keyboard.addHandler([this](const KeyEvent& event) { lesson->onKeyPressedByUser(event); });
    }

    FakeAudioPlayer& player(LessonPlayer role)
    {
        return static_cast<FakeAudioPlayer&>(*lesson->players().get(role));
    }
    // Plays the instructions to their end: the idle timer runs from here.
    void hearInstructions()
    {
        fx.scheduler.advance(300);
        if (player(LessonPlayer::task).state() == PlayerState::playing)
            player(LessonPlayer::task).finishPlaying();
        fx.scheduler.runPending();
        if (player(LessonPlayer::subTask).state() == PlayerState::playing)
            player(LessonPlayer::subTask).finishPlaying();
        fx.scheduler.runPending();
    }
    // A key released and judged.
    void answer(std::uint64_t key)
    {
        fx.keyboard.tap(key);
        fx.scheduler.advance(100);
    }
    // The feedback picture and its message, a second after the judgement.
    void openFeedback() { fx.scheduler.advance(1000); }
    void endFeedback()
    {
        player(LessonPlayer::rightWrong).finishPlaying();
        fx.scheduler.runPending();
    }
    void hearFeedback()
    {
        openFeedback();
        endFeedback();
    }
    // The newest success message heard to its end.
    void hearSuccess()
    {
        fx.scheduler.runPending();
        player(LessonPlayer::infoSuccess).finishPlaying();
        fx.scheduler.runPending();
    }

    LessonFixture fx;
    QStringList readFiles;
    ContentFileReader read = [this](const QString& folder, const QString& name) {
        readFiles << folder + name;
        if (name.isEmpty() || name == "missing.mp3" || name.toLower() == "null")
            throw AppError("missing");
        return name.toUtf8();
    };
    std::unique_ptr<TestLesson> lesson;
    std::vector<LessonViewState<>> shown;
    Subscription records;
    Subscription handler;
    bool handlerAdded = false;
    std::vector<bool> welcomeScreens;
    std::function<void()> leaveHelpKeys;
};

}  // namespace tavrinex::testing
