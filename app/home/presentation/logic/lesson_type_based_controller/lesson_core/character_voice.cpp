/*
 * Says the character for a pressed key. The key code becomes a label from the course's keyboard
 * table, the label selects a row of the character catalogue, and the row's recording plays on the
 * character player. Speech of the translated name or of the label takes over when there is no
 * recording or it fails. Once dispose or the destructor releases the guard, calls and pending
 * playback callbacks do nothing.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/character_voice.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/content_text.h"
#include "core/util/keys/kecode_mapping_german.h"
#include "core/util/keys/keycode_mapping.h"
#include "platform/diagnostic_log.h"

#include <algorithm>
#include <exception>

namespace tavrinex {

std::optional<QString> courseKeyName(const QString& keyCode)
{
    // The language is lower-cased and trimmed, so " DE " also selects the German table.
    const auto course = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString()).toLower().trimmed();
    const auto labels = course == u"de" ? KeyCodeMappingGerman().labelByKeyCode : KeyCodeMapping().labelByKeyCode;
    return labels.value(keyCode, std::nullopt);
}

CharacterVoice::CharacterVoice(LessonPlayers& players, SpeechRequester& speech, CharacterVoiceSettings settings)
    : players_(players), speech_(speech), settings_(std::move(settings))
{
    if (!settings_.keyName)
        settings_.keyName = courseKeyName;
}

void CharacterVoice::play(const QString& keyCode, std::function<void()> then)
{
    if (guard_.isReleased())
        return;
    // A new key cuts off the previous character sound.
    players_.stop(LessonPlayer::character);
    const auto name = settings_.keyName(keyCode);
    if (!name) {
        // Nothing to say, but the lesson goes on as after any sound.
        logDeveloper(QStringLiteral("No label for the key ") + keyCode);
        if (then)
            then();
        return;
    }
    // The first row whose English character or symbol equals the label wins.
    const auto row = std::find_if(settings_.characters.begin(), settings_.characters.end(), [&](const auto& row) {
        return row.englishCharacter == *name || row.symbol == *name;
    });
    const bool found = row != settings_.characters.end();
    const auto translated = found ? contentText(row->translatedCharacter) : QString();
    // The label is said when the translated text is empty, unless a row was found and
    // labelOnlyWithoutRow is set. In that case the empty text goes to speech.
    const bool sayLabel = translated.isEmpty() && !(found && settings_.labelOnlyWithoutRow);
    const auto text = sayLabel ? *name : translated;
    const auto audio = found ? row->translatedAudio : QString();
    const auto player = players_.get(LessonPlayer::character);

    const auto speak = [this, text, player, then] {
        speech_.speak({text, then, player, settings_.englishVoice});
    };
    // A row that names no recording, or no row at all, goes straight to speech.
    if (!namesRecording(audio))
        return speak();
    // With the character player not live nothing sounds and then is never called.
    if (!players_.isLive(LessonPlayer::character))
        return;
    try {
        // A failed read throws into the catch below, and a failed playback reports an error to the
        // callback. Both fall back to speech.
        player->play(settings_.read(settings_.audioFolder, audio),
                     guard_.wrap([speak, then](const std::optional<AppError>& error) {
                         if (error)
                             return speak();
                         if (then)
                             then();
                     }));
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Character sound failed: ") + QString::fromUtf8(error.what()));
        speak();
    }
}

}  // namespace tavrinex
