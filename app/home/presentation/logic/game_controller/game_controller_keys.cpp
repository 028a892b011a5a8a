// The game's keys: key-ups only, both phases; typing, judging and the shortcut keys.
#include "home/presentation/logic/game_controller/game_controller.h"

#include "core/util/keys/course_key_identity.h"
#include "core/util/keys/named_keys.h"
#include "home/presentation/logic/game_controller/game_answer_rules.h"
#include "home/presentation/logic/shortcut_keys_implementation.h"
#include "platform/diagnostic_log.h"
#include "platform/keyboard.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Logical key codes compared directly with KeyEvent::logicalKey; only the instructions-phase
// switch and onBoxKey use these numbers, while the game steps compare the string identities built
// by keyIdentity with named_keys.
constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t f3Key = 4294969347;
constexpr std::uint64_t f5Key = 4294969349;
constexpr std::uint64_t leftKey = 4294968066;
constexpr std::uint64_t rightKey = 4294968067;

// A removed space is spoken as the word "space"; any other removed text is passed on unchanged.
QString spokenRemoved(const QString& removed) { return removed == u" " ? u"space"_s : removed; }

}  // namespace

// Floored milliseconds since the clock's epoch, the one unit shared by listener start times and
// the Enter guard.
std::int64_t GameController::nowMilliseconds() const
{
    return std::chrono::floor<std::chrono::milliseconds>(services_.clock.now().time_since_epoch()).count();
}

// Empty until startKeyBoardListener has run once, then the age of the latest start;
// stopKeyboardListener does not clear it, so the age keeps growing while the listener is off.
std::optional<std::int64_t> GameController::sinceListenerStart() const
{
    if (!listenerStartTime_)
        return std::nullopt;
    return nowMilliseconds() - *listenerStartTime_;
}

// Does nothing after dispose; each start records a fresh start time, so the Enter guard in
// instructionsPhaseKey and judgeEnter is measured from the latest restart, including the one after
// a wrong answer's picture.
void GameController::startKeyBoardListener()
{
    if (disposed_)
        return;
    keyHandler_ = services_.keyboard.addHandler(guard_.wrap([this](const KeyEvent& event) { onKey(event); }));
    keyHandlerAdded_ = true;
    listenerStartTime_ = nowMilliseconds();
}

void GameController::stopKeyboardListener()
{
    keyHandler_.cancel();
    keyHandlerAdded_ = false;
}

// The read-only box moves its cursor by itself at key-down, whether or not the game listens.
void GameController::onBoxKey(const KeyEvent& event)
{
    // Only key-downs during the game steps move the cursor, with Control held passed along for a
    // word move; typing and speech happen later, at key-up, in onKey.
    if (event.type != KeyEvent::Type::Down || isInstructionsPhase.value())
        return;
    const bool control = services_.keyboard.heldModifiers().control;
    if (event.logicalKey == leftKey)
        answerBox_.applyEditingKey(BoxEditingKey::left, control, false);
    else if (event.logicalKey == rightKey)
        answerBox_.applyEditingKey(BoxEditingKey::right, control, false);
}

// Key-ups of Enter, F5 and F3 in the instructions phase are consumed first; every key-down only
// clears the skip flag, and a key-up is skipped while that flag is set after a Shift or Control
// combination.
void GameController::onKey(const KeyEvent& event)
{
    const bool keyUp = event.type == KeyEvent::Type::Up;
    if (keyUp && isInstructionsPhase.value() && instructionsPhaseKey(event))
        return;
    if (!keyUp) {
        ignoreKeyUpUntilKeyDown_ = false;
        return;
    }
    if (ignoreKeyUpUntilKeyDown_)
        return;
    const HeldModifiers held = services_.keyboard.heldModifiers();
    const QString keyCode = keyIdentity(event, held);
    // Control arrows end the handling here; plain arrows are spoken on the next line but fall
    // through, so they still reach the double-press tracker.
    if (controlArrowSpeech(keyCode))
        return;
    arrowSpeech(keyCode);
    // Text is typed or removed only during the game steps; in the instructions phase the key still
    // goes on to the game keys and the tracker.
    if (!isInstructionsPhase.value())
        typeOrRemove(event, held, keyCode);
    if (gameKey(keyCode))
        return;
    // Enter is judged only when taps_.executeWork() allows it; when judgeEnter declines, the key
    // stops here, while a judged Enter or one not judged at all still goes on to doublePress.
    if (keyCode == named_keys::enter && taps_.executeWork() && !judgeEnter())
        return;
    doublePress(keyCode);
}

// Returns true when the key is consumed; if the listener started 120 ms ago and enterGuard is
// longer than that, Enter is logged and dropped instead of starting the game, F3 is swallowed with
// no effect, and other keys return false and fall through.
bool GameController::instructionsPhaseKey(const KeyEvent& event)
{
    switch (event.logicalKey) {
    case enterKey:
        if (const auto since = sinceListenerStart(); since && *since < enterGuard.count()) {
            logDeveloper(u"Ignoring Enter key event from previous screen (time since listener start: "_s +
                         QString::number(*since) + u"ms)"_s);
            return true;
        }
        startGame();
        return true;
    case f5Key:
        replayFirstInstruction();
        return true;
    case f3Key:
        return true;
    default:
        return false;
    }
}

// The decimal logical key, with Shift's prefix when Shift is held (Shift wins when both are held),
// otherwise Control's; for a German course and a one-character label, the course helper's code
// replaces the whole identity, prefix included.
QString GameController::keyIdentity(const KeyEvent& event, HeldModifiers held)
{
    QString keyCode = QString::number(event.logicalKey);
    if (held.shift || held.control) {
        // The modifier's own release is not a key of its own.
        ignoreKeyUpUntilKeyDown_ = true;
        keyCode = QString(held.shift ? named_keys::shiftPrefix : named_keys::controlPrefix) + keyCode;
    }
    if (courseLanguage_ && courseLanguage_->toLower() == u"de" && event.label.size() == 1)
        keyCode = course_keys::getLanguageSpecificKeyCode(event, held);
    return keyCode;
}

// Handles only Control+Left and Control+Right and returns true for both; onBoxKey has already
// moved the cursor at key-down, so the word spoken is the one after the cursor's new place.
bool GameController::controlArrowSpeech(const QString& keyCode)
{
    const bool left = keyCode == named_keys::controlArrowLeft;
    if (!left && keyCode != named_keys::controlArrowRight)
        return false;
    const QString& text = answerBox_.text();
    const int cursor = answerBox_.cursor();
    // Counts Control+Left presses in a row with the cursor at 0; only another Control arrow resets
    // it, since other keys return above. With cursor 0 and non-empty text, the first press speaks
    // and the second beeps.
    controlLeftArrowAtStartCount_ = left && cursor == 0 ? controlLeftArrowAtStartCount_ + 1 : 0;
    if (controlLeftArrowAtStartCount_ >= 2 || cursor >= text.size())
        typedSpeech_.playBeepSound();
    else if (cursor >= 0)
        typedSpeech_.speakTextDueToControlNavigationPressed(TypedTextSpeech::wordAfterCursor(text, cursor));
    return true;
}

// Runs for every key-up that is not a Control arrow, so any such key other than Left at cursor 0
// resets the counter; the second Left in a row at the start beeps, and Right never beeps here,
// even at the end of the text.
void GameController::arrowSpeech(const QString& keyCode)
{
    const bool left = keyCode == named_keys::arrowLeft;
    leftArrowAtStartCount_ = left && answerBox_.cursor() == 0 ? leftArrowAtStartCount_ + 1 : 0;
    if (!left && keyCode != named_keys::arrowRight)
        return;
    if (leftArrowAtStartCount_ < 2)
        typedSpeech_.speakTextAfterCurrentCursorPosition(answerBox_.content().value());
    else
        typedSpeech_.playBeepSound();
}

// Stops the character player and any pending character sound before scheduling this one after
// characterSoundDelay, so when keys come faster than the delay, only the last one is sounded.
void GameController::afterCharacterDelay(std::function<void()> speech)
{
    players_.stop(LessonPlayer::character);
    characterSoundTimer_.cancel();
    characterSoundTimer_ = services_.scheduler.runAfter(characterSoundDelay, guard_.wrap(std::move(speech)));
}

// A key that maps to a character for the course language is inserted at once and sounded later by
// its key code; otherwise only Backspace with the cursor past 0 acts, recording the cursor first
// and sounding only when backspace reports removed text.
void GameController::typeOrRemove(const KeyEvent& event, HeldModifiers held, const QString& keyCode)
{
    if (const auto character = course_keys::getLanguageSpecificCharacter(event, held, courseLanguage_)) {
        afterCharacterDelay([this, keyCode] { typedSpeech_.playCharacterSoundPressedByUser(keyCode); });
        answerBox_.insert(*character);
        return;
    }
    // Delete finds nothing to remove in the read-only box.
    if (keyCode != named_keys::backspace || answerBox_.cursor() <= 0)
        return;
    answerBox_.recordCursor();
    if (const auto removed = answerBox_.backspace())
        afterCharacterDelay([this, text = spokenRemoved(*removed)] { typedSpeech_.playCharSoundDeletedByEditingKeys(text); });
}

// F5 and F10 act on a single press; F3 replays the current step's audio only when the index is
// within the steps, but is consumed either way, so none of these three reaches Enter or
// double-press handling.
bool GameController::gameKey(const QString& keyCode)
{
    if (keyCode == named_keys::f5) {
        restartCurrentGame();
        return true;
    }
    if (keyCode == named_keys::f10) {
        shortcut(keyCode);
        return true;
    }
    if (keyCode == named_keys::f3) {
        if (currentStepIndex_ < int(content_.steps.size()))
            playGameStepAudio(content_.steps[std::size_t(currentStepIndex_)], false);
        return true;
    }
    return false;
}

// Returns false, with the listener left on, for an Enter inside the guard window, during the
// instructions phase, or with no steps; otherwise it stops listening, judges the box text by the
// game type's rules, empties the box, and shows the picture.
bool GameController::judgeEnter()
{
    if (const auto since = sinceListenerStart(); since && *since < enterGuard.count()) {
        logDeveloper(u"Ignoring Enter key event from previous screen during game steps (time since listener start: "_s +
                     QString::number(*since) + u"ms)"_s);
        return false;
    }
    if (isInstructionsPhase.value() || content_.steps.empty()) {
        logDeveloper(u"Ignoring Enter key - game is still in instructions phase or game steps not ready"_s);
        return false;
    }
    // One answer, one judgement: the picture's continuation listens again.
    stopKeyboardListener();
    // Assumes currentStepIndex_ indexes a step; the check above covers only an empty list.
    const auto& step = content_.steps[std::size_t(currentStepIndex_)];
    const bool right = isRightGameAnswer(game_.gameType, step.expectedInput, answerBox_.text());
    emptyAnswerBox();
    // A right answer stops fall_, adds a mark and moves on once the picture goes; a wrong one only
    // restarts the listener then, so the same step is answered again.
    if (right) {
        fall_.stop();
        ++scoreModel_.gameMarks;
        playRightInputAudio();
        picture_.show(GamePicture::right, guard_.wrap([this] { nextStepOrScreen(); }));
    } else {
        playWrongInputAudio();
        picture_.show(GamePicture::wrong, guard_.wrap([this] { startKeyBoardListener(); }));
    }
    return true;
}

// taps_ returns a key only once it counts it as doubled; doubled F9 restarts the game, F4, F8 and
// F11 go to the shortcut handler, and any other doubled key is dropped.
void GameController::doublePress(const QString& keyCode)
{
    const auto doubled = taps_.press(keyCode, TimerHandle());
    if (!doubled)
        return;
    if (*doubled == named_keys::f9)
        restartCurrentGame();
    else if (*doubled == named_keys::f4 || *doubled == named_keys::f8 || *doubled == named_keys::f11)
        shortcut(*doubled);
}

// Does nothing while no shortcut handler is set.
void GameController::shortcut(const QString& keyCode)
{
    if (shortcuts_)
        shortcuts_->onShortCutKeyPressedByUser(keyCode);
}

// Empties both the list and the box text, so the next try after the picture starts blank.
void GameController::emptyAnswerBox()
{
    answerBox_.clearList();
    answerBox_.clearBox();
}

}  // namespace tavrinex
