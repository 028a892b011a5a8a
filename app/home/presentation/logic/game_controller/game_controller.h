#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/routing/game_summary_arguments.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/game_controller/falling_text.h"
#include "home/presentation/logic/game_controller/game_content.h"
#include "home/presentation/logic/game_controller/game_picture.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/character_voice.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/typed_text_speech.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"
#include "platform/observable.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace tavrinex {

class ShortcutKeyImplementation;

// The games row a game is started with, and its kind.
struct GameSetup {
    QString gameId;
    QString gameName;
    QString gameNumber;
    GameType gameType = GameType::character_input;
};

enum class GameLoad { loading, failed, ready };

// The control that should hold the focus: the instruction text, START, or the answer box.
enum class GameFocus { instructions, start, answerBox };

// Runs one game from its first instruction to the hand-over to the game summary: the
// instructions back to back, START with its press-Enter prompt, then each step with its prompt,
// its clock and its time limit, every answer judged on Enter (key-up only) and counted. It
// publishes what its screen shows and never touches a widget.
class GameController {
public:
    static constexpr std::chrono::milliseconds keyHandlerDelay{200};
    static constexpr std::chrono::milliseconds keyHandlerAfterStep{300};
    static constexpr std::chrono::milliseconds enterGuard{1500};
    static constexpr std::chrono::milliseconds characterSoundDelay{300};
    static constexpr std::chrono::milliseconds fallenSoundCheck{100};
    static constexpr std::chrono::milliseconds fallenSoundWait{10000};

    GameController(LessonServices& services, ScreenContext& context, GameSetup game,
                   ContentFileReader read = courseContentReader());
    ~GameController();

    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // The screen's first frame: the course language, the key handler 200 ms later.
    void init();
    // Loads the game once and plays its first instruction.
    void fetchGameDetails();
    // START got the focus: the press-Enter prompt.
    void onStartButtonFocus();
    // START, or Enter during the instructions.
    void startGame();
    // Focus lost to a click outside the box goes back to the box.
    void onTapOutside();
    void restartCurrentGame();
    // Back from the games or tests list: the current instruction or step from its beginning.
    void onResumeAfterGettingFocusAgain();
    // After the right picture and after a time limit: the next step, or the summary.
    void nextStepOrScreen();
    void startKeyBoardListener();
    void stopAudios();
    // The key handler, the fall and every player released; safe to run twice.
    void disposeVariables();
    // The screen's release: nothing the engine scheduled runs or sounds afterwards.
    void dispose();

    const GameSetup& game() const { return game_; }
    const ScoreModel& scoreModel() const { return scoreModel_; }
    const GameContent& content() const { return content_; }
    int currentInstructionIndex() const { return currentInstructionIndex_; }
    int currentStepIndex() const { return currentStepIndex_; }
    bool keyHandlerAdded() const { return keyHandlerAdded_; }
    TextBoxModel& answerBox() { return answerBox_; }
    GamePicture& picture() { return picture_; }
    FallingText& fall() { return fall_; }

    Observable<GameLoad> load{GameLoad::loading};
    Observable<bool> isInstructionsPhase{true};
    Observable<int> instructionIndexNotifier{0};
    Observable<int> stepIndexNotifier{0};
    Observable<GameFocus> focus{GameFocus::instructions};

private:
    // Instructions and steps.
    void playInstruction(int index);
    void goToNextInstruction();
    void gameInstructionChange();
    void replayFirstInstruction();
    void gameStepChange();
    void playGameStepAudio(const OtherMasterGamesLevelsStepsTableData& step, bool withClock);
    void inputGameTimeLimit();
    void fallingGameTimeLimit();
    void waitForFallenTextSound(std::chrono::milliseconds waited);
    void moveOn();
    void finishGame();
    void startFall();

    // Audio.
    // Plays a content file on the role's player; onFailure runs when it cannot be read or played.
    void playFile(LessonPlayer role, const QString& folder, const QString& fileName, std::function<void()> onFailure);
    // The same for a path whose last part is the file name.
    void playPath(LessonPlayer role, const QString& path, std::function<void()> onFailure);
    // The first of the paths that plays; a failure of the last is logged.
    void playFirstOf(LessonPlayer role, QStringList paths);
    void playTextToSpeech(LessonPlayer role, const QString& text, bool englishVoice = false);
    void playRightInputAudio();
    void playWrongInputAudio();
    void stopSpeech();

    // Keys (game_controller_keys.cpp).
    void onKey(const KeyEvent& event);
    void onBoxKey(const KeyEvent& event);
    bool instructionsPhaseKey(const KeyEvent& event);
    QString keyIdentity(const KeyEvent& event, HeldModifiers held);
    bool controlArrowSpeech(const QString& keyCode);
    void arrowSpeech(const QString& keyCode);
    void typeOrRemove(const KeyEvent& event, HeldModifiers held, const QString& keyCode);
    bool gameKey(const QString& keyCode);
    // False when the Enter ends the key-up there.
    bool judgeEnter();
    void doublePress(const QString& keyCode);
    void shortcut(const QString& keyCode);
    void afterCharacterDelay(std::function<void()> speech);
    void emptyAnswerBox();
    void stopKeyboardListener();
    std::int64_t nowMilliseconds() const;
    std::optional<std::int64_t> sinceListenerStart() const;
    QString documentFolder(const QString& relative) const;

    LessonServices& services_;
    ScreenContext& context_;
    GameSetup game_;
    ContentFileReader read_;
    ScoreModel scoreModel_;
    GameContent content_;
    bool loaded_ = false;
    int currentInstructionIndex_ = 0;
    int currentStepIndex_ = 0;
    std::optional<QString> courseLanguage_;
    QString documentDirectory_;

    LessonPlayers players_;
    SpeechSettings speechSettings_;
    SpeechRequester speech_;
    CharacterVoiceSettings characterSettings_;
    CharacterVoice characterVoice_;
    TypedTextSpeech typedSpeech_;
    TextBoxModel answerBox_;
    TapTracker taps_;
    GamePicture picture_;
    FallingText fall_;
    std::unique_ptr<ShortcutKeyImplementation> shortcuts_;

    Subscription keyHandler_;
    bool keyHandlerAdded_ = false;
    Subscription boxKeys_;
    Subscription instructionEnded_;
    Subscription clockEnded_;
    std::optional<std::int64_t> listenerStartTime_;
    bool ignoreKeyUpUntilKeyDown_ = false;
    int leftArrowAtStartCount_ = 0;
    int controlLeftArrowAtStartCount_ = 0;
    TimerHandle keyHandlerTimer_;
    TimerHandle characterSoundTimer_;
    TimerHandle fallenSoundTimer_;
    bool disposed_ = false;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
