#pragma once

#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/reinforcement_loop.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_position_guidance.h"
#include "support/lesson_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavrinex::testing {

inline constexpr std::uint64_t letterA = 97;
inline constexpr std::uint64_t letterK = 107;

// The first of two sub-lessons "S1", "S2" of the course "HI" over the lesson fixture (real
// database), run by a practice controller as its screen runs it. Recordings are read by a reader
// that gives each file's path as its bytes and fails for "missing.mp3", "null" and no name; a
// player's sound is found by that path.
template <typename Controller>
class PracticeLesson : public ::testing::Test {
protected:
    PracticeLesson()
    {
        fx.chooseCourse("HI");
        Constants::currentLessonTitle = "1. Keys";
        Constants::humanHelpAttemptLimit = 5;
        fx.runSubLessons({"S1", "S2"});
        LessonScreens::setWelcomeScreenBuilder([this](ScreenContext&, bool) {
            ++welcomeScreens;
            return std::make_unique<QWidget>();
        });
        ka.englishCharacter = "k";
        ka.translatedCharacter = "क";
        ka.translatedAudio = "ka.mp3";
        ka.position = "Middle row, right hand";
        ka.positionAudio = "k-position.mp3";
    }
    ~PracticeLesson() override
    {
        keys.cancel();
        controller.reset();
        LessonScreens::setWelcomeScreenBuilder({});
    }

    LessonSettings settings()
    {
        LessonSettings s;
        s.read = read;
        s.speech = {std::chrono::milliseconds(50), [](bool english) { return QString(english ? "en-US" : "hi-IN"); }, {}};
        s.feedback = {{{"Well done"}, {rightAudio}}, {{"Try again"}, {"wrong.mp3"}}, "M/", read};
        s.idle = {std::chrono::seconds(30), 2, {"Are you there"}, {"idle.mp3"}, "M/", {}, read};
        s.instructions = {"T/", "S/", read};
        s.character = {characters(), "C/", read};
        s.subTaskSuccessFolder = "I/";
        s.subLessonSuccessFolder = "L/";
        return s;
    }
    std::vector<OtherMasterCharactersTableData> characters() const
    {
        if (withoutRow)
            return {};
        return {ka};
    }
    ReinforcementSettings reinforcement() const
    {
        return {.repetitions = repetitions,
                .initialText = initialText,
                .finalText = finalText,
                .initialAudio = {"open.mp3"},
                .finalAudio = {},
                .audioFolder = "R/",
                .read = read};
    }
    CharacterPositionSettings position() const
    {
        return {.attempt = positionAttempt, .characters = characters(), .audioFolder = "P/", .read = read, .keyName = {}};
    }

    // One task of S1 whose sub-tasks expect `inputs`, each with the success text "Good".
    void storeTask(const QStringList& inputs, bool reinforced = false, const QString& instruction = "Type the letters")
    {
        StoredTask task{.instruction = instruction, .reinforcementApplicable = reinforced};
        for (const QString& input : inputs)
            task.subTasks.push_back({.expectedInput = input, .instruction = "Press " + input, .infoSuccess = "Good"});
        fx.storeTasks("S1", {task});
    }

    // The next run of the lesson stores its own tasks.
    static void clearTasks()
    {
        HomeRemoteDatasource::instance().database().execute("DELETE FROM task_table", {});
        HomeRemoteDatasource::instance().database().execute("DELETE FROM sub_task_table", {});
    }

    // The controller built and started as its screen does, its instructions heard.
    void start()
    {
        controller = makeController();
        records = controller->viewState().subscribe([this](const auto& state) { shown.push_back(state); });
        const auto addKeys = [this] {
            keys = fx.keyboard.addHandler([this](const KeyEvent& event) { controller->onKeyPressedByUser(event); });
        };
        addKeys();
        controller->attachScreen({.startKeyboardListener = addKeys, .stopKeyboardListener = [this] { keys.cancel(); }});
        controller->init();
        hearEverything(5);
    }
    std::unique_ptr<Controller> makeController();

    const typename Controller::ViewState& state() const { return controller->viewState().value(); }

    // A key released and judged.
    void answer(std::uint64_t key)
    {
        fx.keyboard.tap(key);
        fx.scheduler.advance(100);
    }

    // Lets time run in steps, every utterance and sound heard to its end as it comes.
    void hearEverything(int rounds = 20)
    {
        for (int round = 0; round < rounds; ++round) {
            fx.scheduler.advance(200);
            finishSpeaking();
            // A copy: an ending sound may start the next on a new player.
            for (const auto& player : std::vector(fx.audioPlayers.players()))
                if (player->state() == PlayerState::playing)
                    player->finishPlaying();
            fx.scheduler.runPending();
        }
    }
    void finishSpeaking()
    {
        for (const auto& engine : std::vector(fx.speech.engines()))
            if (engine->isSpeaking())
                engine->finishSpeaking();
    }

    // The player now playing the file at `path`, else null.
    FakeAudioPlayer* playing(const QString& path) const
    {
        for (const auto& player : fx.audioPlayers.players())
            if (player->state() == PlayerState::playing && !player->playedBytes().empty() &&
                player->playedBytes().back() == path.toUtf8())
                return player.get();
        return nullptr;
    }
    // How often the file at `path` was started.
    int plays(const QString& path) const
    {
        int count = 0;
        for (const auto& player : fx.audioPlayers.players())
            for (const QByteArray& bytes : player->playedBytes())
                count += bytes == path.toUtf8() ? 1 : 0;
        return count;
    }
    void finish(const QString& path)
    {
        FakeAudioPlayer* player = playing(path);
        ASSERT_NE(player, nullptr) << path.toStdString() << " is not playing";
        player->finishPlaying();
        fx.scheduler.runPending();
    }

    std::vector<LessonDialogRequest> dialogs() const { return fx.dialogs.requests(); }

    LessonFixture fx;
    OtherMasterCharactersTableData ka{};
    bool withoutRow = false;
    int positionAttempt = 2;
    int repetitions = 2;
    QStringList initialText{"Once more"};
    QStringList finalText{"Last time"};
    QString rightAudio = "right.mp3";
    ContentFileReader read = [](const QString& folder, const QString& name) {
        if (name.isEmpty() || name == "missing.mp3" || name.toLower() == "null")
            throw AppError("missing");
        return (folder + name).toUtf8();
    };
    std::unique_ptr<Controller> controller;
    std::vector<typename Controller::ViewState> shown;
    Subscription records;
    Subscription keys;
    int welcomeScreens = 0;
};

}  // namespace tavrinex::testing
