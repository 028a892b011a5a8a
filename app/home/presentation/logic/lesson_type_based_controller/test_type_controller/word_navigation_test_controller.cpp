/*
 * Adds word-wise reading to the navigation test flow. navigationKey takes Control+Left and
 * Control+Right, looks up the word with the word navigation text helpers, and either speaks it or
 * beeps. After the base key-up handling, speakAtCursor voices the word, or the text after the
 * cursor, for the key just released. The policy lets Control win as the key prefix and accepts an
 * answer one position off. It names Enter, Right and Shift+Left as the keys that keep the box.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_navigation_test_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_navigation_text.h"

namespace tavrinex {
namespace {

// Speech rate handed to the control navigation speech, which the constructor tunes with a US
// English voice.
constexpr double controlNavigationRate = 0.5;

NavigationTestPolicy wordNavigationTestPolicy()
{
    NavigationTestPolicy policy = navigationTestPolicy();
    TextBoxPolicy& box = policy.test.textBox;
    box.boxWidth = 640;
    box.successTextPlace = SuccessTextPlace::aboveAndBelowBox;
    policy.keyPrefix = NavigationKeyPrefix::controlWins;
    policy.tolerance = 1;
    policy.keysKeepingTheBox = {QString(named_keys::enter), QString(named_keys::arrowRight),
                                named_keys::shiftPrefix + named_keys::arrowLeft};
    return policy;
}

}  // namespace

WordNavigationTestController::WordNavigationTestController(LessonServices& services, ScreenContext& screen,
                                                           LessonSettings settings)
    : NavigationTestFlow(services, screen, wordNavigationTestPolicy(), std::move(settings))
{
    typedTextSpeech().tuneControlNavigationSpeech(QStringLiteral("en-US"), controlNavigationRate);
}

bool WordNavigationTestController::navigationKey(const QString& keyCode)
{
    if (keyCode == named_keys::controlArrowRight)
        speakNextWord();
    else if (keyCode == named_keys::controlArrowLeft)
        speakPreviousWord();
    else
        return false;
    // Returns true only for the two Control arrows; any other key gives false.
    return true;
}

void WordNavigationTestController::speakPreviousWord()
{
    const auto reached = previousWordAt(textBox().text(), textBox().cursor());
    // No word before or at the cursor: a beep, and the cursor stays where it was.
    if (!reached)
        return typedTextSpeech().playBeepSound();
    typedTextSpeech().speakTextDueToControlNavigationPressed(reached->word);
    // The cursor moves only after the word is handed to speech, to the offset previousWordAt
    // returned.
    textBox().setSelection(TextSelection::caret(reached->cursor));
}

void WordNavigationTestController::speakNextWord()
{
    if (const auto word = nextWordAfter(textBox().text(), textBox().cursor()))
        typedTextSpeech().speakTextDueToControlNavigationPressed(*word);
    else
        typedTextSpeech().playBeepSound();
}

void WordNavigationTestController::keyUpDone()
{
    NavigationTestFlow::keyUpDone();
    // The base key-up runs first; the word speech follows it for the same key.
    speakAtCursor(pressedKeyCode());
}

void WordNavigationTestController::speakAtCursor(const QString& keyCode)
{
    // F3 ends its key-up even while blocked; F6 ends it only when it replayed.
    if (keyCode == named_keys::f3 || (keyCode == named_keys::f6 && !Constants::keyboardBlocked))
        return;
    const TextBoxContent box = textBox().content().value();
    // For example "go home" with the cursor at 3 speaks "home" in the English voice, and the
    // method ends there.
    if (const auto word = wordStartingAt(box.text.trimmed(), box.cursor()))
        return speech().speak({.text = *word, .englishVoice = true});
    // Only Left and Right fall through to the text after the cursor; any other key at a position
    // with no word says nothing.
    if (keyCode == named_keys::arrowLeft || keyCode == named_keys::arrowRight)
        typedTextSpeech().speakTextAfterCurrentCursorPosition(box);
}

}  // namespace tavrinex
