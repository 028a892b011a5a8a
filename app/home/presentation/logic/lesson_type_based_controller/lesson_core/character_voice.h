#pragma once

#include "core/database/tables/othermaster_characters_table.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "platform/lifetime_guard.h"

#include <optional>
#include <vector>

namespace tavrinex {

struct CharacterVoiceSettings {
    // The course's character catalogue, searched front to back.
    std::vector<OtherMasterCharactersTableData> characters;
    QString audioFolder;
    ContentFileReader read;
    // The label of a key identity in the course's layout; nothing for a key without one.
    std::function<std::optional<QString>(const QString& keyCode)> keyName;
    // Bilingual courses say a character in English; some lessons always use the course voice.
    bool englishVoice = true;
    // A row without a name says nothing instead of the key's label.
    bool labelOnlyWithoutRow = false;
};

// The course's label of a key identity.
std::optional<QString> courseKeyName(const QString& keyCode);

// Says the character of a pressed key: its recording on the character player, else its name
// spoken. `then` follows the start of a recording but the end of speech.
class CharacterVoice {
public:
    CharacterVoice(LessonPlayers& players, SpeechRequester& speech, CharacterVoiceSettings settings);
    ~CharacterVoice() { guard_.release(); }

    CharacterVoice(const CharacterVoice&) = delete;
    CharacterVoice& operator=(const CharacterVoice&) = delete;

    void play(const QString& keyCode, std::function<void()> then);
    void dispose() { guard_.release(); }

private:
    LessonPlayers& players_;
    SpeechRequester& speech_;
    CharacterVoiceSettings settings_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
