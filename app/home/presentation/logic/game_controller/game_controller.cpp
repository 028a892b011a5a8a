/*
 * Runs a game in two phases kept in isInstructionsPhase: instructions play back to back, each
 * advanced when the instruction player completes, then steps, each started by gameStepChange with
 * its prompt, its clock and, for the falling game, the fall. An input game's step times out when
 * its clock sound completes and the falling game's when the fall lands; both show the wrong
 * picture, whose end calls nextStepOrScreen to move on or to push the game summary. Callbacks are
 * wrapped in guard_, so after dispose none of them reaches the object. playFile reports failures
 * to callbacks that speak the text or try another path.
 */
#include "home/presentation/logic/game_controller/game_controller.h"

#include "core/resource/audios.h"
#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/content_text.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/game_controller/game_answer_rules.h"
#include "home/presentation/logic/shortcut_keys_implementation.h"
#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"
#include "platform/keyboard.h"
#include "platform/navigator.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Instruction rows of this type play their own recorded audio and fall back to speaking their
// text; every other row plays a general action sound instead.
const QString recordedInstructionType = u"DifficultyTypeName.TEXT"_s;

// A copy of the course speech settings with immediate set, which both speech_ and typedSpeech_ are
// built from.
SpeechSettings immediateSpeech()
{
    SpeechSettings settings = courseSpeechSettings();
    settings.immediate = true;
    return settings;
}

}  // namespace

// Members initialise in declaration order, which puts players_, speechSettings_ and
// characterSettings_ ahead of the members built from them; reordering the header's fields would
// break this.
GameController::GameController(LessonServices& services, ScreenContext& context, GameSetup game, ContentFileReader read)
    : services_(services),
      context_(context),
      game_(std::move(game)),
      read_(std::move(read)),
      players_(services.audioPlayers,
               {LessonPlayer::gameInstruction, LessonPlayer::gameStep, LessonPlayer::gameClock, LessonPlayer::gameTimeout,
                LessonPlayer::rightWrong, LessonPlayer::pressEnter, LessonPlayer::character, LessonPlayer::beep}),
      speechSettings_(immediateSpeech()),
      speech_(services.scheduler, services.speech, speechSettings_),
      characterSettings_{.characters = Constants::otherMasterCharactersTableData,
                         .audioFolder = Constants::getCharacterAudioFilePath(),
                         .read = read_},
      characterVoice_(players_, speech_, characterSettings_),
      typedSpeech_({.scheduler = services.scheduler,
                    .speechFactory = services.speech,
                    .players = players_,
                    .speech = speech_,
                    .characterVoice = characterVoice_,
                    .characters = characterSettings_,
                    .speechSettings = speechSettings_,
                    .joinsCombiningSigns = false}),
      taps_(services.clock),
      picture_(services.scheduler),
      fall_(services.scheduler, services.clock)
{
    // A completed instruction sound advances to the next instruction; goToNextInstruction ignores
    // it once the steps phase has begun.
    instructionEnded_ = players_.get(LessonPlayer::gameInstruction)->onPlayerStateChanged(guard_.wrap([this](PlayerState state) {
        if (state == PlayerState::completed)
            goToNextInstruction();
    }));
    // The clock sound completing is an input game's time limit; the falling game times out by its
    // fall, so its clock ending is ignored here.
    clockEnded_ = players_.get(LessonPlayer::gameClock)->onPlayerStateChanged(guard_.wrap([this](PlayerState state) {
        if (state == PlayerState::completed && !isFallingGame(game_.gameType))
            inputGameTimeLimit();
    }));
}

GameController::~GameController() { dispose(); }

void GameController::init()
{
    if (disposed_)
        return;
    courseLanguage_ = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    shortcuts_ = std::make_unique<ShortcutKeyImplementation>(LessonShortcutContext{
        .screen = context_,
        // The screen's disposal releases the audio, so the shortcut keys' release does nothing.
        .disposeAudioObject = [] {},
        .stopKeyboardListener = guard_.wrap([this] { stopKeyboardListener(); }),
        .stopCurrentPlayingAudio = guard_.wrap([this] { stopAudios(); }),
        .afterNextPagePopped = guard_.wrap([this] { onResumeAfterGettingFocusAgain(); }),
        .stopTimerAndAudioOfIdleScenario = {}});
    // The box handler is added at once, while the main key handler is only attached after
    // keyHandlerDelay.
    boxKeys_ = services_.keyboard.addHandler(guard_.wrap([this](const KeyEvent& event) { onBoxKey(event); }));
    keyHandlerTimer_ = services_.scheduler.runAfter(keyHandlerDelay, guard_.wrap([this] { startKeyBoardListener(); }));
}

QString GameController::documentFolder(const QString& relative) const { return documentDirectory_ + relative; }

void GameController::fetchGameDetails()
{
    if (disposed_)
        return;
    // The folder is read on every call, ahead of the loaded_ check, so documentFolder follows it
    // even when the content is not loaded again.
    documentDirectory_ = AppDirectories::applicationSupport();
    // Loaded once, also when the game has no instructions.
    if (loaded_)
        return;
    loaded_ = true;
    // On failure the content is emptied and load reports failed; loaded_ stays true, so a later
    // call does not retry.
    try {
        content_ = loadGameContent(*services_.repository, game_.gameId);
    } catch (const std::exception& error) {
        logDeveloper(u"Loading the game failed: "_s + QString::fromUtf8(error.what()));
        content_ = {};
        load.set(GameLoad::failed);
        return;
    }
    // totalSteps counts the steps of all levels; for example, levels of 5 and 3 steps give 8.
    scoreModel_.totalSteps = int(content_.steps.size());
    load.set(GameLoad::ready);
    if (content_.instructions.empty())
        logDeveloper(u"Game instructions list is empty"_s);
    else
        playInstruction(0);
}

// Instructions.

void GameController::playInstruction(int index)
{
    // There is no bounds check here: callers keep index inside instructions.
    const auto& row = content_.instructions[std::size_t(index)];
    if (row.instructionType == recordedInstructionType) {
        players_.stop(LessonPlayer::gameInstruction);
        stopSpeech();
        // The current sound is stopped even after the instructions phase has ended, but a recorded
        // instruction only starts while that phase lasts.
        if (!isInstructionsPhase.value())
            return;
        const QString text = contentText(row.instruction);
        // If the recording cannot be read or played, the instruction's text is spoken on the same
        // player.
        playFile(LessonPlayer::gameInstruction, documentFolder(Audios::gameInstructionAudiosPath()), row.instructionAudio,
                 [this, text] { playTextToSpeech(LessonPlayer::gameInstruction, text); });
        return;
    }
    players_.stop(LessonPlayer::gameInstruction);
    // A failed general sound is skipped, so the next instruction starts or START gets the focus.
    playFile(LessonPlayer::gameInstruction, documentFolder(Audios::gameGeneralActionAudiosPath()), row.audio, [this] {
        logDeveloper(u"error in playing game sound"_s);
        goToNextInstruction();
    });
}

void GameController::goToNextInstruction()
{
    if (!isInstructionsPhase.value())
        return;
    // With 3 instructions, index 1 advances to 2, and at index 2 the focus moves to START instead.
    if (currentInstructionIndex_ + 1 < int(content_.instructions.size()))
        gameInstructionChange();
    else
        focus.set(GameFocus::start);
}

void GameController::gameInstructionChange()
{
    if (content_.instructions.empty()) {
        logDeveloper(u"Game instructions list is empty"_s);
        return;
    }
    ++currentInstructionIndex_;
    playInstruction(currentInstructionIndex_);
    instructionIndexNotifier.set(currentInstructionIndex_);
}

// Goes back to instruction 0 with the focus on the text; with no instructions, only the focus and
// the index change.
void GameController::replayFirstInstruction()
{
    players_.stop(LessonPlayer::gameInstruction);
    players_.stop(LessonPlayer::pressEnter);
    focus.set(GameFocus::instructions);
    currentInstructionIndex_ = 0;
    instructionIndexNotifier.set(0);
    if (!content_.instructions.empty())
        playInstruction(0);
}

void GameController::onStartButtonFocus()
{
    if (disposed_)
        return;
    focus.set(GameFocus::start);
    players_.stop(LessonPlayer::gameInstruction);
    players_.stop(LessonPlayer::pressEnter);
    stopSpeech();
    // The prompt text is looked up by the upper-cased course language and is empty when that
    // language has none.
    const QString text = Constants().pressEnterTexts.value(Constants::loadedCourseLanguage.toUpper()).value_or(QString());
    // The recorded press-Enter prompt plays, and that text is spoken if the recording fails.
    playPath(LessonPlayer::pressEnter, Constants::getAudioPathPressEnterToMoveForward(),
             [this, text] { playTextToSpeech(LessonPlayer::pressEnter, text); });
}

// Steps.

void GameController::startGame()
{
    // The game only starts from the instructions phase, so a second Enter or START after the start
    // does nothing.
    if (disposed_ || !isInstructionsPhase.value())
        return;
    if (content_.steps.empty()) {
        // Nothing to play: the learner stays at START, and F4 still leaves.
        logDeveloper(u"The game has no steps to start"_s);
        return;
    }
    // The key handler is restarted around the switch to the steps phase, and listenerStartTime_ is
    // cleared in between.
    stopKeyboardListener();
    isInstructionsPhase.set(false);
    listenerStartTime_.reset();
    players_.stop(LessonPlayer::gameInstruction);
    players_.stop(LessonPlayer::pressEnter);
    stopSpeech();
    answerBox_.placeCursorIfNone();
    focus.set(GameFocus::answerBox);
    currentStepIndex_ = 0;
    stepIndexNotifier.set(0);
    startFall();
    startKeyBoardListener();
    // The first step plays with its clock, like every step started by gameStepChange.
    playGameStepAudio(content_.steps.front(), true);
}

void GameController::startFall()
{
    if (isFallingGame(game_.gameType))
        fall_.start(guard_.wrap([this] { fallingGameTimeLimit(); }));
}

// Requires currentStepIndex_ + 1 to be a valid step; moveOn checks this, and
// onResumeAfterGettingFocusAgain lowers the index first so the same step is reached again.
void GameController::gameStepChange()
{
    ++currentStepIndex_;
    stepIndexNotifier.set(currentStepIndex_);
    // A pending handler start is cancelled first, so only one start runs, keyHandlerAfterStep (300
    // ms) after the change.
    keyHandlerTimer_.cancel();
    keyHandlerTimer_ = services_.scheduler.runAfter(keyHandlerAfterStep, guard_.wrap([this] { startKeyBoardListener(); }));
    // Restarts the fall from the top for the falling game and does nothing for the input games.
    startFall();
    playGameStepAudio(content_.steps[std::size_t(currentStepIndex_)], true);
}

void GameController::playGameStepAudio(const OtherMasterGamesLevelsStepsTableData& step, bool withClock)
{
    players_.stop(LessonPlayer::gameStep);
    stopSpeech();
    if (withClock)
        players_.stop(LessonPlayer::gameClock);
    // Recorded prompts may name their blanks as "%20", anywhere in the path.
    const QString folder = documentFolder(Audios::gameStepAudiosPath()).replace(u"%20"_s, u" "_s);
    // For example, a stored name "Step%20One.mp3" becomes "Step One.mp3".
    const QString fileName = QString(step.instructionAudio).replace(u"%20"_s, u" "_s);
    const QString text = contentText(step.instruction);
    // A prompt that cannot be played is logged with its full path, and the step's text is spoken
    // instead.
    playFile(LessonPlayer::gameStep, folder, fileName, [this, text, path = folder + fileName] {
        logDeveloper(u"File not found: "_s + path);
        playTextToSpeech(LessonPlayer::gameStep, text);
    });
    if (withClock)
        playPath(LessonPlayer::gameClock, documentFolder(Audios::clockAudio()),
                 [] { logDeveloper(u"The clock sound cannot be played; the step has no clock"_s); });
}

// A clock ending during the instructions is ignored. Otherwise the answer is cleared, the keys
// stop, and the step ends through the picture.
void GameController::inputGameTimeLimit()
{
    if (isInstructionsPhase.value())
        return;
    emptyAnswerBox();
    stopKeyboardListener();
    // The end of the wrong picture, not of the time-out sound, moves an input game on.
    picture_.show(GamePicture::wrong, guard_.wrap([this] { nextStepOrScreen(); }));
    playPath(LessonPlayer::gameTimeout, documentFolder(Audios::otherGameTimeoutAudio()),
             [] { logDeveloper(u"The time-out sound cannot be played"_s); });
}

// Runs when the fall lands; the clock is stopped here because the fall, not the clock, timed this
// step.
void GameController::fallingGameTimeLimit()
{
    players_.stop(LessonPlayer::gameClock);
    emptyAnswerBox();
    stopKeyboardListener();
    picture_.show(GamePicture::wrong, guard_.wrap([this] { nextStepOrScreen(); }));
    playPath(LessonPlayer::gameTimeout, documentFolder(Audios::notSavedFallenTextAudio()),
             [] { logDeveloper(u"The fallen-text sound cannot be played"_s); });
}

void GameController::nextStepOrScreen()
{
    if (disposed_)
        return;
    // The falling game waits for its fallen-text sound to end before moving on, while the input
    // games move on at once.
    if (isFallingGame(game_.gameType))
        return waitForFallenTextSound(std::chrono::milliseconds(0));
    moveOn();
}

// Polls every fallenSoundCheck and gives up at fallenSoundWait: after 100 reschedules, waited
// reaches 10000 ms and the game moves on even if the sound still plays.
void GameController::waitForFallenTextSound(std::chrono::milliseconds waited)
{
    const auto player = players_.get(LessonPlayer::gameTimeout);
    // Any state other than playing, including a sound that never started, moves on at once.
    if (player->state() != PlayerState::playing)
        return moveOn();
    if (waited >= fallenSoundWait) {
        logDeveloper(u"Timeout waiting for sink audio to complete before next step"_s);
        return moveOn();
    }
    // Looked at again on the scheduler, so the UI never waits.
    fallenSoundTimer_ = services_.scheduler.runAfter(
        fallenSoundCheck, guard_.wrap([this, waited] { waitForFallenTextSound(waited + fallenSoundCheck); }));
}

void GameController::moveOn()
{
    // With 8 steps, index 6 goes to step 7, and index 7 finishes the game.
    if (currentStepIndex_ + 1 < int(content_.steps.size()))
        gameStepChange();
    else
        finishGame();
}

void GameController::finishGame()
{
    // Keys, timers and players are released before the hand-over, but disposed_ is not set, so a
    // later dispose still runs in full.
    disposeVariables();
    currentInstructionIndex_ = 0;
    currentStepIndex_ = 0;
    // The navigation waits for the next frame and reads scoreModel_ then; the guard drops it if
    // the controller is disposed first.
    services_.scheduler.runAfterNextFrame(guard_.wrap([this] {
        context_.navigator.pushReplacement(LessonScreens::gameSummary(
            context_, {game_.gameType, game_.gameId, game_.gameName, game_.gameNumber, scoreModel_}));
    }));
}

void GameController::restartCurrentGame()
{
    if (disposed_)
        return;
    players_.stop(LessonPlayer::gameInstruction);
    players_.stop(LessonPlayer::pressEnter);
    focus.set(GameFocus::instructions);
    players_.stop(LessonPlayer::gameStep);
    players_.stop(LessonPlayer::gameClock);
    players_.stop(LessonPlayer::character);
    fall_.stop();
    // A picture still up would otherwise lead into a step while the instructions play.
    picture_.dismiss();
    emptyAnswerBox();
    // Only the marks are reset: totalSteps keeps the loaded count, and startGame resets
    // currentStepIndex_ to 0.
    scoreModel_.gameMarks = 0;
    isInstructionsPhase.set(true);
    currentInstructionIndex_ = 0;
    instructionIndexNotifier.set(0);
    if (!content_.instructions.empty())
        playInstruction(0);
}

void GameController::onResumeAfterGettingFocusAgain()
{
    if (disposed_)
        return;
    if (isInstructionsPhase.value()) {
        if (!content_.instructions.empty()) {
            // Lowering the index before gameInstructionChange replays the same instruction; for
            // example, index 2 goes to 1 and back to 2.
            --currentInstructionIndex_;
            gameInstructionChange();
        }
        focus.set(GameFocus::instructions);
        startKeyBoardListener();
        return;
    }
    // With no steps there is nothing to replay, and the key handler is not restarted here.
    if (content_.steps.empty())
        return;
    // The same index again must still reach the screen as a change.
    stepIndexNotifier.set(currentStepIndex_ != 0 ? 0 : 1);
    // For example, at step 0 the notifier goes to 1 and back to 0, and the index goes to -1 and
    // back to 0, so step 0 replays with its clock and its fall.
    --currentStepIndex_;
    gameStepChange();
}

// Only in the steps phase; during the instructions, a click outside changes no focus.
void GameController::onTapOutside()
{
    if (!isInstructionsPhase.value())
        focus.set(GameFocus::answerBox);
}

// Audio.

void GameController::playFile(LessonPlayer role, const QString& folder, const QString& fileName,
                              std::function<void()> onFailure)
{
    // When the role's player is not live, nothing plays and onFailure does not run.
    if (!players_.isLive(role))
        return;
    const auto player = players_.get(role);
    player->stop();
    try {
        // Failure comes two ways: as an error passed to the completion callback, or as an
        // exception from the reader or from play; both run onFailure.
        player->play(read_(folder, fileName), guard_.wrap([onFailure](const std::optional<AppError>& error) {
                         if (error && onFailure)
                             onFailure();
                     }));
    } catch (const std::exception& error) {
        logDeveloper(u"Cannot play "_s + folder + fileName + u": "_s + QString::fromUtf8(error.what()));
        if (onFailure)
            onFailure();
    }
}

void GameController::playPath(LessonPlayer role, const QString& path, std::function<void()> onFailure)
{
    const qsizetype folderEnd = path.lastIndexOf(u'\\') + 1;
    playFile(role, path.left(folderEnd), path.mid(folderEnd), std::move(onFailure));
}

// Tries the paths in order: each failure calls this again with the rest, and an empty list ends
// the chain with a log.
void GameController::playFirstOf(LessonPlayer role, QStringList paths)
{
    if (paths.isEmpty()) {
        logDeveloper(u"No game sound could be played"_s);
        return;
    }
    const QString first = paths.takeFirst();
    playPath(role, first, [this, role, paths] { playFirstOf(role, paths); });
}

void GameController::playTextToSpeech(LessonPlayer role, const QString& text, bool englishVoice)
{
    speech_.speak({.text = text, .player = players_.get(role), .englishVoice = englishVoice});
}

void GameController::playRightInputAudio()
{
    players_.stop(LessonPlayer::gameClock);
    players_.stop(LessonPlayer::rightWrong);
    // The falling game has a single right sound, while the input games try the correct-input path
    // and then its Wav-named variant.
    if (isFallingGame(game_.gameType))
        return playFirstOf(LessonPlayer::rightWrong, {documentFolder(Audios::otherHumanSighReliefAudio())});
    playFirstOf(LessonPlayer::rightWrong, {documentFolder(Audios::terlinCorrectInputAudio()),
                                           documentFolder(Audios::terlinCorrectInputAudioWav())});
}

void GameController::playWrongInputAudio()
{
    players_.stop(LessonPlayer::rightWrong);
    playFirstOf(LessonPlayer::rightWrong, {documentFolder(Audios::terlinWrongInputAudio()),
                                           documentFolder(Audios::terlinWrongInputAudioWav())});
}

void GameController::stopSpeech() { speech_.stop(); }

void GameController::stopAudios()
{
    fall_.stop();
    players_.stopAll();
    stopSpeech();
}

void GameController::disposeVariables()
{
    stopKeyboardListener();
    // boxKeys_ is cancelled here and only init adds it again, so after a finished game the box
    // handler stays off.
    boxKeys_.cancel();
    keyHandlerTimer_.cancel();
    characterSoundTimer_.cancel();
    fallenSoundTimer_.cancel();
    fall_.stop();
    // Players are released here, not just stopped as in stopAudios, so they are not used again
    // after this.
    players_.releaseAll();
    stopSpeech();
}

void GameController::dispose()
{
    if (disposed_)
        return;
    // Set first, so the disposed_ checks in the public methods return during and after the
    // release.
    disposed_ = true;
    disposeVariables();
    // Once the guard is released, every wrapped callback still scheduled or subscribed does
    // nothing; the parts with their own guards are disposed after it.
    guard_.release();
    shortcuts_.reset();
    picture_.dispose();
    fall_.dispose();
    typedSpeech_.dispose();
    characterVoice_.dispose();
    speech_.dispose();
}

}  // namespace tavrinex
