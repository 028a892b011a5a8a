/*
 * Speaks the character an arrow key reaches and announces password visibility, on one engine owned
 * by this object. A character waits 100 ms, then gets up to three attempts spaced 200 ms apart.
 * Every start or retry carries the request number it was made for. Starting a new request cancels
 * the pending timer and bumps request_, so stale callbacks return without speaking. guard_ wraps
 * each scheduled or engine callback so none runs after destruction.
 */
#include "core/util/forms/form_field_speech.h"

#include "core/util/common_functions/common_function_util.h"
#include "platform/diagnostic_log.h"
#include "platform/secret_speech.h"
#include "platform/text_to_speech.h"

#include <chrono>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;

// Counts the first try, so a character gets at most two retries.
constexpr int maxAttempts = 3;
const QString formLanguage = QStringLiteral("en-US");
// What a screen reader says for a character it must not reveal.
const QString concealedCharacter = QStringLiteral("star");

// The place the cursor reaches: one step left or right, staying put at either end.
int positionAfterMove(int cursor, int length, ArrowDirection direction)
{
    // The returned index is the character right of the new cursor. For "abc", cursor 1 plus Right
    // gives 2 ("c"), and cursor 2 plus Left gives 1 ("b").
    if (direction == ArrowDirection::left)
        return cursor > 0 ? cursor - 1 : cursor;
    // Right at the end returns length, which speakCharacter rejects, so nothing is spoken.
    return cursor < length ? cursor + 1 : cursor;
}

// Used only when the constructor receives an empty function.
QString storedCourseSpeechLanguage() { return CommonFunctionUtil::shared().getForCurrentLanguageTTS(false); }

}  // namespace

FormFieldSpeech::FormFieldSpeech(TextToSpeechFactory& speech, Scheduler& scheduler,
                                 std::function<QString()> courseSpeechLanguage)
    : engine_(speech.createSpeech()),
      scheduler_(scheduler),
      courseSpeechLanguage_(courseSpeechLanguage ? std::move(courseSpeechLanguage) : storedCourseSpeechLanguage)
{
}

FormFieldSpeech::~FormFieldSpeech()
{
    // The guard is released first, so a callback already queued or held by the engine does nothing
    // once this object is gone.
    guard_.release();
    pending_.cancel();
    // The engine is not stopped: the speech output is shared, and the next screen may already
    // be speaking on it.
}

void FormFieldSpeech::initialize()
{
    // An AppError leaves ready_ false, so the next speakCharacter or announceVisibility tries
    // again.
    try {
        applySettings();
        ready_ = true;
        logDeveloper(QStringLiteral("TTS initialized successfully"));
    } catch (const AppError& error) {
        ready_ = false;
        logDeveloper(QStringLiteral("Error initializing TTS: ") + error.message());
    }
}

void FormFieldSpeech::applySettings()
{
    // Applied again before every character, because announceVisibility leaves the engine on the
    // course language.
    engine_->setLanguage(formLanguage);
    engine_->setSpeechRate(0.5);
    engine_->setVolume(1.0);
    engine_->setPitch(1.0);
}

std::uint64_t FormFieldSpeech::beginRequest()
{
    // The newest request wins: a pause or retry of an older one never speaks.
    pending_.cancel();
    // Callbacks compare their captured number with request_. For example, after three quick
    // presses only the third one's pause can still speak.
    return ++request_;
}

void FormFieldSpeech::speakCharacter(const FieldCursor& field, ArrowDirection direction)
{
    try {
        if (!ready_)
            initialize();
        const int length = static_cast<int>(field.text.size());
        const int position = positionAfterMove(field.cursor, length, direction);
        // A rejected position returns before beginRequest, so speech already scheduled for an
        // earlier press still runs.
        if (position < 0 || position >= length || length == 0) {
            logDeveloper(QStringLiteral("Invalid cursor position or empty text: cursorPos=%1, textLength=%2")
                             .arg(position)
                             .arg(length));
            return;
        }
        // A hidden character is only ever "star", blanks included, so nothing of it leaks.
        const QString character = field.text.mid(position, 1);
        // A blank in a plain field is skipped silently; a concealed field says "star" even for a
        // space.
        if (!field.concealed && character.trimmed().isEmpty()) {
            logDeveloper(QStringLiteral("Skipping empty character at position %1").arg(position));
            return;
        }
        const std::uint64_t request = beginRequest();
        // Cuts off what is being spoken now; the new character follows after the pause.
        engine_->stop();
        speakAfterPause(request, position, Utterance{field.concealed ? concealedCharacter : character, field.secret});
    } catch (const AppError& error) {
        ready_ = false;
        logDeveloper(QStringLiteral("Error in speakCharacter: ") + error.message());
    }
}

void FormFieldSpeech::speakAfterPause(std::uint64_t request, int position, const Utterance& utterance)
{
    // The pause lets a burst of presses collapse into one utterance, because each press cancels
    // the previous timer.
    pending_ = scheduler_.runAfter(100ms, guard_.wrap([this, request, position, utterance] {
        if (request != request_)
            return;
        try {
            applySettings();
            attempt(request, 1, position, utterance);
        } catch (const AppError& error) {
            ready_ = false;
            logDeveloper(QStringLiteral("Error in speakCharacter: ") + error.message());
        }
    }));
}

void FormFieldSpeech::attempt(std::uint64_t request, int number, int position, const Utterance& utterance)
{
    // Handlers are replaced on each attempt; a stale completion is not logged.
    engine_->setCompletionHandler(guard_.wrap([this, request, position] {
        if (request == request_)
            logDeveloper(QStringLiteral("Character spoken at position %1").arg(position));
    }));
    // Errors the engine reports later take the same retry path as errors thrown while starting
    // speech.
    engine_->setErrorHandler(guard_.wrap([this, request, number, position, utterance](const AppError& error) {
        if (request == request_)
            attemptFailed(request, number, position, utterance, error.message());
    }));
    try {
        if (utterance.secret)
            speakSecretly(*engine_, utterance.text);
        else
            engine_->speak(utterance.text);
    } catch (const AppError& error) {
        attemptFailed(request, number, position, utterance, error.message());
    }
}

void FormFieldSpeech::attemptFailed(std::uint64_t request, int number, int position, const Utterance& utterance,
                                    const QString& reason)
{
    logDeveloper(QStringLiteral("Speaking attempt %1 of %2 at position %3 failed: %4")
                     .arg(number)
                     .arg(maxAttempts)
                     .arg(position)
                     .arg(reason));
    // After attempt 3 the character is dropped; only its position is logged.
    if (number >= maxAttempts) {
        logDeveloper(QStringLiteral("Character at position %1 not spoken after %2 attempts").arg(position).arg(maxAttempts));
        return;
    }
    pending_ = scheduler_.runAfter(200ms, guard_.wrap([this, request, number, position, utterance] {
        if (request != request_)
            return;
        // Re-runs the full setup before retrying, which also resets ready_.
        initialize();
        attempt(request, number + 1, position, utterance);
    }));
}

void FormFieldSpeech::announceVisibility(bool visible)
{
    // Cancels any pending character, so it cannot speak over the announcement.
    beginRequest();
    try {
        if (!ready_)
            initialize();
        engine_->setLanguage(formLanguage);
        engine_->stop();
        engine_->speak(visible ? QStringLiteral("Pin is visible on screen") : QStringLiteral("Pin is not visible on screen"));
        // Switches back after queuing the announcement; the next character resets to "en-US"
        // through applySettings.
        engine_->setLanguage(courseSpeechLanguage_());
    } catch (const AppError& error) {
        // A failure here leaves ready_ as it was.
        logDeveloper(QStringLiteral("Error in togglePasswordVisibility: ") + error.message());
    }
}

}  // namespace tavrinex
