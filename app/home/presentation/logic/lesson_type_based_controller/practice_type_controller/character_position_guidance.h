#pragma once

#include "core/database/tables/othermaster_characters_table.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/idle_reminder.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/recording_else_speech.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <chrono>
#include <optional>
#include <vector>

namespace tavrinex {

struct CharacterPositionSettings {
    // The wrong attempt on one sub-task that earns the hint.
    int attempt = 4;
    std::vector<OtherMasterCharactersTableData> characters;
    QString audioFolder;
    ContentFileReader read;
    // The label of a key identity in the course's layout; nothing for a key without one.
    std::function<std::optional<QString>(const QString& keyCode)> keyName;
};

// The course's settings, from the lesson session.
CharacterPositionSettings courseCharacterPositionSettings();

// Where the expected key lies on the keyboard, told once per sub-task: 4 s after the wrong
// dialog of the configured attempt closes, its position recording on the position player, else
// spoken (the position text, the key's name, its label). The idle timer waits for the hint;
// after spoken hints it stays off until the next key.
class CharacterPositionGuidance {
public:
    static constexpr std::chrono::seconds delay{4};

    CharacterPositionGuidance(Scheduler& scheduler, LessonPlayers& players, SpeechRequester& speech,
                              IdleReminder& idle, CharacterPositionSettings settings);
    ~CharacterPositionGuidance() { dispose(); }

    CharacterPositionGuidance(const CharacterPositionGuidance&) = delete;
    CharacterPositionGuidance& operator=(const CharacterPositionGuidance&) = delete;

    // After a wrong dialog closed: the hint follows when this was the configured attempt.
    void afterWrongAnswer(int wrongAttempts, const std::optional<QString>& expectedKeyCode);
    // playCharPositionAudio: the hint for a key, now.
    void play(const QString& keyCode);
    // The pending hint and its sound end.
    void dispose();

private:
    void speak(const QString& text);

    Scheduler& scheduler_;
    LessonPlayers& players_;
    SpeechRequester& speech_;
    IdleReminder& idle_;
    CharacterPositionSettings settings_;
    TimerHandle timer_;
    LifetimeGuard guard_;
    RecordingElseSpeech recording_{guard_};
};

}  // namespace tavrinex
