#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/character_voice.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"
#include "platform/text_to_speech.h"

#include <QString>

#include <chrono>
#include <memory>

namespace tavrinex {

struct TypedTextSpeechServices {
    Scheduler& scheduler;
    TextToSpeechFactory& speechFactory;
    LessonPlayers& players;
    SpeechRequester& speech;
    CharacterVoice& characterVoice;
    // The catalogue, folder and reader of the character recordings.
    const CharacterVoiceSettings& characters;
    // The speech locale and spoken form of the lesson's requests.
    const SpeechSettings& speechSettings;
    // Left and Right say the character at the cursor with the combining signs after it (the
    // games say the one character alone).
    bool joinsCombiningSigns = true;
    // A removed text is spoken with the punctuation's names.
    bool removedTextPunctuationNames = true;
};

// What the learner hears of the text box: each typed and removed character, the character or
// syllable after the cursor, the word after it, and the beep at the text's edges. Characters,
// syllables and words use the course's English voice.
class TypedTextSpeech {
public:
    explicit TypedTextSpeech(TypedTextSpeechServices services);
    ~TypedTextSpeech() { dispose(); }

    TypedTextSpeech(const TypedTextSpeech&) = delete;
    TypedTextSpeech& operator=(const TypedTextSpeech&) = delete;

    void playCharacterSoundPressedByUser(const QString& keyCode);
    // A removed character ("space" for a blank) or text: its recording, else spoken on an
    // engine of its own (pitch 1.0, rate 0.3 up to three characters, else 0.5).
    void playCharSoundDeletedByEditingKeys(const QString& text);
    // Left and Right: the character or syllable after the cursor, a beep at the end.
    void speakTextAfterCurrentCursorPosition(const TextBoxContent& box);
    // A character, syllable or "space": the recording of the catalogue row that writes it, else
    // spoken on the course's English voice.
    void speakTextOnScreenAfterCursor(const QString& text);
    // Ctrl+Left and Ctrl+Right: the word, on the word engine, with no rate or pitch of its own.
    void speakTextDueToControlNavigationPressed(const QString& word);
    // The word engine's own voice, for a type that gives it one; its language is set again for
    // every word.
    void tuneControlNavigationSpeech(const QString& language, double rate);
    void playBeepSound();
    void dispose();

    // The character at the cursor with the combining signs that follow it.
    static QString checkForSyllableAndReturnString(const QString& text, int cursor);
    // The word a Ctrl+arrow names: from the cursor to the next blank after a character, trimmed.
    static QString wordAfterCursor(const QString& text, int cursor);

private:
    // The row's recording on the character player; false when there is none to try.
    bool playCharacterRecording(const QString& audio, std::function<void()> instead);
    void speakDirectly(const std::shared_ptr<TextToSpeech>& engine, const QString& text, bool rateByLength,
                       bool punctuationNames = true);

    TypedTextSpeechServices services_;
    std::shared_ptr<TextToSpeech> controlNavigationTts_;
    std::shared_ptr<TextToSpeech> removedTextTts_;
    TimerHandle beep_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
