/*
 * Turns text box events into sound. Entry points return at once after dispose has released guard_,
 * and callbacks given to players, timers and speech go through guard_.wrap. A character is played
 * from the recording of its catalogue row when there is one, and otherwise spoken through
 * SpeechRequester or a TextToSpeech engine driven directly. The engine for Ctrl+arrow words is
 * made once at construction, while removed text gets a new engine each time. The beep is scheduled
 * with a delay, and its handle is kept so dispose can cancel it.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/typed_text_speech.h"

#include "core/util/content/content_text.h"
#include "core/util/keys/keycode_mapping.h"
#include "platform/diagnostic_log.h"

#include <algorithm>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The beep sounds 300 ms after it is asked for.
constexpr std::chrono::milliseconds beepDelay{300};
const QString beepAsset = u"sound/beep.mp3"_s;

}  // namespace

TypedTextSpeech::TypedTextSpeech(TypedTextSpeechServices services)
    : services_(services), controlNavigationTts_(services.speechFactory.createSpeech())
{
}

void TypedTextSpeech::dispose()
{
    // The destructor also calls dispose, so a second call returns here.
    if (guard_.isReleased())
        return;
    guard_.release();
    beep_.cancel();
    // removedTextTts_ stays null until something has been removed; only that engine is released
    // here.
    for (const auto& engine : {controlNavigationTts_, removedTextTts_})
        if (engine)
            engine->stop();
    removedTextTts_.reset();
}

void TypedTextSpeech::playCharacterSoundPressedByUser(const QString& keyCode)
{
    if (!guard_.isReleased())
        services_.characterVoice.play(keyCode, {});
}

bool TypedTextSpeech::playCharacterRecording(const QString& audio, std::function<void()> instead)
{
    // True means the request is handled, either by the recording or because there is nothing to
    // play it on. False tells the caller to speak.
    if (!namesRecording(audio))
        return false;
    // With no live character player nothing sounds, and instead is not called either.
    if (!services_.players.isLive(LessonPlayer::character))
        return true;
    const auto player = services_.players.get(LessonPlayer::character);
    player->stop();
    try {
        // Both a reported playback error and a thrown exception fall back to instead.
        player->play(services_.characters.read(services_.characters.audioFolder, audio),
                     guard_.wrap([instead](const std::optional<AppError>& error) {
                         if (error)
                             instead();
                     }));
    } catch (const std::exception& error) {
        logDeveloper(u"Character recording failed: "_s + QString::fromUtf8(error.what()));
        instead();
    }
    return true;
}

void TypedTextSpeech::playCharSoundDeletedByEditingKeys(const QString& removed)
{
    // Delete at the end of the text removes nothing, and says nothing.
    if (guard_.isReleased() || removed.isEmpty())
        return;
    const auto& rows = services_.characters.characters;
    // Rows are matched here by symbol; the row's translatedCharacter is spoken, or the removed
    // text itself when no row matches.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.symbol == removed; });
    const QString text = row != rows.end() ? row->translatedCharacter : removed;
    auto speak = guard_.wrap([this, text] {
        services_.speech.stop();
        // The engine of the removed text before is done with; only the newest is kept.
        if (removedTextTts_)
            removedTextTts_->stop();
        removedTextTts_ = services_.speechFactory.createSpeech();
        speakDirectly(removedTextTts_, text, true, services_.removedTextPunctuationNames);
    });
    // The recording is tried first, with speak as its fallback. When there is no recording, speak
    // runs at once.
    if (row != rows.end() && playCharacterRecording(row->translatedAudio, speak))
        return;
    speak();
}

void TypedTextSpeech::speakDirectly(const std::shared_ptr<TextToSpeech>& engine, const QString& text, bool rateByLength,
                                    bool punctuationNames)
{
    const auto& settings = services_.speechSettings;
    try {
        engine->stop();
        // The language comes from the settings' callback, with true passed to it; it is an empty
        // string when there is no callback.
        engine->setLanguage(settings.language ? settings.language(true) : QString());
        if (rateByLength) {
            engine->setPitch(1.0);
            // Example: "abc" is spoken at rate 0.3 and "abcd" at 0.5.
            engine->setSpeechRate(text.size() <= 3 ? 0.3 : 0.5);
        }
        // The spoken form is used only when the callback exists and punctuationNames is set.
        engine->speak(settings.spokenForm && punctuationNames ? settings.spokenForm(text) : text);
    } catch (const std::exception& error) {
        logDeveloper(u"Speech failed: "_s + QString::fromUtf8(error.what()));
    }
}

void TypedTextSpeech::speakTextAfterCurrentCursorPosition(const TextBoxContent& box)
{
    if (guard_.isReleased() || box.cursor() < 0)
        return;
    // A cursor at or past the end beeps instead of speaking.
    if (box.cursor() >= box.text.size())
        return playBeepSound();
    const QString syllable = services_.joinsCombiningSigns ? checkForSyllableAndReturnString(box.text, box.cursor())
                                                           : box.text.mid(box.cursor(), 1);
    // Only the ASCII space is named "space"; other blanks are spoken as they are.
    speakTextOnScreenAfterCursor(box.text[box.cursor()] == u' ' ? u"space"_s : syllable);
}

QString TypedTextSpeech::checkForSyllableAndReturnString(const QString& text, int cursor)
{
    // An offset outside the text gives an empty string.
    if (cursor < 0 || cursor >= text.size())
        return {};
    const QStringList& signs = KeyCodeMapping().devanagariCombiningSigns;
    QString syllable = text.mid(cursor, 1);
    // Example: a base character followed by two signs from the list and then a letter gives three
    // units; collecting stops at the first unit that is not a sign.
    for (qsizetype next = cursor + 1; next < text.size() && signs.contains(QString(text[next])); ++next)
        syllable += text[next];
    logDeveloper(u"In checkForSyllableAndReturnString --------------       "_s + syllable);
    return syllable;
}

void TypedTextSpeech::speakTextOnScreenAfterCursor(const QString& text)
{
    // Whatever is on the character player stops before the new character.
    services_.players.stop(LessonPlayer::character);
    const auto& rows = services_.characters.characters;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.translatedCharacter == text; });
    auto speak = guard_.wrap([this, text] {
        services_.speech.speak({.text = text,
                                .player = services_.players.get(LessonPlayer::character),
                                .englishVoice = true});
    });
    if (row != rows.end() && playCharacterRecording(row->translatedAudio, speak))
        return;
    speak();
}

QString TypedTextSpeech::wordAfterCursor(const QString& text, int cursor)
{
    QString word;
    // Example: "  ab cd" from 0 collects "  ab", because spaces are kept while the word is empty,
    // and trimming gives "ab". A negative cursor starts at 0.
    for (qsizetype at = std::max(cursor, 0); at < text.size(); ++at) {
        if (text[at] == u' ' && !word.isEmpty())
            break;
        word += text[at];
    }
    return word.trimmed();
}

void TypedTextSpeech::speakTextDueToControlNavigationPressed(const QString& word)
{
    if (guard_.isReleased())
        return;
    services_.speech.stop();
    // rateByLength is false, so the engine keeps the rate and pitch set by
    // tuneControlNavigationSpeech.
    speakDirectly(controlNavigationTts_, word, false);
}

void TypedTextSpeech::tuneControlNavigationSpeech(const QString& language, double rate)
{
    try {
        // A failing engine is logged and left with whatever settings it took before the failure.
        controlNavigationTts_->setLanguage(language);
        controlNavigationTts_->setSpeechRate(rate);
        controlNavigationTts_->setVolume(1.0);
        controlNavigationTts_->setPitch(1.0);
    } catch (const std::exception& error) {
        logDeveloper(u"Speech failed: "_s + QString::fromUtf8(error.what()));
    }
}

void TypedTextSpeech::playBeepSound()
{
    if (guard_.isReleased())
        return;
    beep_ = services_.scheduler.runAfter(beepDelay, guard_.wrap([this] {
        // Whether the beep player is live is checked when the timer fires, not when the beep is
        // requested.
        if (!services_.players.isLive(LessonPlayer::beep))
            return;
        const auto player = services_.players.get(LessonPlayer::beep);
        try {
            player->stop();
            player->playAsset(beepAsset);
        } catch (const std::exception& error) {
            logDeveloper(u"Exception occur in playing beep in text_box_controller "_s + QString::fromUtf8(error.what()));
        }
    }));
}

}  // namespace tavrinex
