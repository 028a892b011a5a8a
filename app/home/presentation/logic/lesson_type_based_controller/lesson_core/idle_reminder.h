#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/completion_actions.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "platform/lifetime_guard.h"

#include <QStringList>

#include <chrono>

namespace tavrinex {

struct IdleReminderSettings {
    std::chrono::seconds interval{0};
    // Reminders allowed in a row before a counted key press.
    int maxCount = 0;
    // The reminder messages and their recordings, drawn independently of each other.
    QStringList messages;
    QStringList audios;
    QString audioFolder;
    std::function<QString()> language;
    ContentFileReader read;
};

// Reminds an idle learner: `interval` after the last restart a random reminder sounds on the
// player (or is spoken when it has no playable recording), and 2 s after its end the
// instructions play again, whose end restarts the timer. At most maxCount reminders in a row;
// a reminder with no message to say passes silently, counts, and is not followed.
class IdleReminder {
public:
    static constexpr std::chrono::seconds instructionsDelay{2};

    IdleReminder(LessonServices& services, std::shared_ptr<AudioPlayer> player, SpeechRequester& speech,
                 IdleReminderSettings settings, std::function<void()> replayInstructions);
    ~IdleReminder();

    IdleReminder(const IdleReminder&) = delete;
    IdleReminder& operator=(const IdleReminder&) = delete;

    // Silences the speech and the reminder, drops the instructions due after a reminder and
    // starts the timer again.
    void restart();
    // A counted key press: reminders may sound again.
    void resetCount() { count_ = 0; }
    // Stops the reminder, the instructions due after it and the timer, before another screen opens.
    void stop();
    void cancelTimer() { timer_.cancel(); }
    // Nothing sounds or runs afterwards.
    void dispose();

    int count() const { return count_; }

private:
    void remind();
    void speakInstead(const std::optional<QString>& message);
    void followWithInstructions();

    LessonServices& services_;
    std::shared_ptr<AudioPlayer> player_;
    SpeechRequester& speech_;
    IdleReminderSettings settings_;
    std::function<void()> replayInstructions_;
    int count_ = 0;
    TimerHandle timer_;
    TimerHandle instructions_;
    std::shared_ptr<TextToSpeech> reminderSpeech_;
    CompletionActions completions_;
    bool disposed_ = false;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
