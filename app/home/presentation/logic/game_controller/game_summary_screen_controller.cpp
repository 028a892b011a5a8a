/*
 * Drives the game summary screen: construction adds a key handler, loadSummary grades the score
 * once and hands it to the audio, and key-ups lead to replays, Enter, or the shortcut handler.
 * Enter and a doubled F9 stop listening and release the audio before leaving for the next lesson
 * or the same game again. Shortcuts get callbacks that stop or dispose this screen's audio and
 * listener, and that restart listening and the audio chain once a screen on top is popped.
 */
#include "home/presentation/logic/game_controller/game_summary_screen_controller.h"

#include "core/util/keys/named_keys.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_key_router.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/shortcut_keys_implementation.h"
#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"
#include "platform/keyboard.h"

namespace tavrinex {

GameSummaryScreenController::GameSummaryScreenController(LessonServices& services, ScreenContext& context,
                                                         GameSummaryArguments arguments, ContentFileReader read)
    : services_(services),
      context_(context),
      arguments_(std::move(arguments)),
      audio_(services, std::move(read), AppDirectories::applicationSupport()),
      taps_(services.clock)
{
    // Keys are handled from construction on, before loadSummary has passed any score to the audio.
    init();
}

GameSummaryScreenController::~GameSummaryScreenController() { dispose(); }

void GameSummaryScreenController::init() { addKeyHandler(); }

void GameSummaryScreenController::loadSummary()
{
    // Only the first call while loading does work; a failed load is never retried.
    if (load.value() != GameSummaryLoad::loading)
        return;
    try {
        // If grading or anything after it throws, load becomes failed, and setScore is skipped
        // when the throw comes before it.
        arguments_.scoreModel.gameScoreAnalysis();
        testScoreString_ = QStringLiteral("Test Score : ") + arguments_.scoreModel.scoreGrade;
        audio_.setScore(arguments_.scoreModel);
        load.set(GameSummaryLoad::loaded);
    } catch (...) {
        logDeveloper(QStringLiteral("error in loading the game summary ") + errorText(std::current_exception()));
        load.set(GameSummaryLoad::failed);
    }
}

void GameSummaryScreenController::addKeyHandler()
{
    // Keeps a second call from adding a second handler; stopKeyboardListener clears the flag so
    // listening can be added again.
    if (keyHandlerAdded_)
        return;
    keyHandlerAdded_ = true;
    keyHandler_ = services_.keyboard.addHandler(guard_.wrap([this](const KeyEvent& event) { onKey(event); }));
}

void GameSummaryScreenController::stopKeyboardListener()
{
    keyHandlerAdded_ = false;
    keyHandler_.cancel();
}

void GameSummaryScreenController::onKey(const KeyEvent& event)
{
    if (event.type == KeyEvent::Type::Down) {
        ignoreKeyUpUntilKeyDown_ = false;
        return;
    }
    if (event.type != KeyEvent::Type::Up || ignoreKeyUpUntilKeyDown_)
        return;
    // The lesson's blocked keyboard does not reach the summary.
    const HeldModifiers held = services_.keyboard.heldModifiers();
    const QString pressedKeyCode = courseKeyIdentity(event, held);
    // Only Shift sets the skip here, whereas the game's keys also skip after Control.
    if (held.shift)
        ignoreKeyUpUntilKeyDown_ = true;

    // F6 and F2 each replay one part after silencing the players, with no chaining on, and then
    // fall through to the tap tracker, while Enter and F10 return at once.
    if (pressedKeyCode == named_keys::f6) {
        stopAudios();
        playMessageAudio();
    } else if (pressedKeyCode == named_keys::f2) {
        stopAudios();
        playTestScoreAudio(false);
    } else if (pressedKeyCode == named_keys::enter) {
        return onEnter();
    } else if (pressedKeyCode == named_keys::f10) {
        return runShortcut(pressedKeyCode);
    }

    // A doubled F9 repeats the game; any other doubled key, including a doubled F6 or F2, is
    // handed to the shortcut handler to decide.
    const std::optional<QString> doubleTapped = taps_.press(pressedKeyCode, TimerHandle());
    if (!doubleTapped)
        return;
    // Restarting the lesson would open a welcome screen over the sub-lessons the game emptied:
    // the game is played again instead.
    if (*doubleTapped == named_keys::f9) {
        stopKeyboardListener();
        disposeAudioObjects();
        return repeatGame();
    }
    runShortcut(*doubleTapped);
}

// A good or average grade moves on to the next lesson; anything else repeats the game, in both
// cases only after the listener and audio are released.
void GameSummaryScreenController::onEnter()
{
    stopKeyboardListener();
    disposeAudioObjects();
    const ScoreModel& score = arguments_.scoreModel;
    if (score.isGoodScore || score.isAverageScore)
        Constants::moveToNextLesson(context_);
    else
        repeatGame();
}

// Builds a game row from the arguments' id, name and number, with other fields value-initialized,
// and replaces this screen with a new game page.
void GameSummaryScreenController::repeatGame()
{
    OtherMasterGamesTableData game{};
    game.gameId = arguments_.gameId;
    game.name = arguments_.gameName;
    game.number = arguments_.gameNumber;
    context_.navigator.pushReplacement(LessonScreens::gamePage(context_, game, arguments_.gameType));
}

// Each shortcut builds a fresh handler that replaces the previous one, with the idle-scenario
// callback left empty.
void GameSummaryScreenController::runShortcut(const QString& keyCode)
{
    shortcut_ = std::make_unique<ShortcutKeyImplementation>(LessonShortcutContext{
        .screen = context_,
        .disposeAudioObject = guard_.wrap([this] { disposeAudioObjects(); }),
        .stopKeyboardListener = guard_.wrap([this] { stopKeyboardListener(); }),
        .stopCurrentPlayingAudio = guard_.wrap([this] { stopAudios(); }),
        .afterNextPagePopped = guard_.wrap([this] { onResumeAfterGettingFocusAgain(); }),
        .stopTimerAndAudioOfIdleScenario = {}});
    shortcut_->onShortCutKeyPressedByUser(keyCode);
}

// Without startKeyboardListener set, only a log line is written, yet the audio chain still
// restarts from its start delay.
void GameSummaryScreenController::onResumeAfterGettingFocusAgain()
{
    if (startKeyboardListener)
        startKeyboardListener();
    else
        logDeveloper(QStringLiteral("instance startKeyboardListener function is null"));
    playAudios();
}

// The guard is released first, then the audio, the listener and the shortcut handler.
void GameSummaryScreenController::dispose()
{
    guard_.release();
    audio_.dispose();
    stopKeyboardListener();
    shortcut_.reset();
}

}  // namespace tavrinex
