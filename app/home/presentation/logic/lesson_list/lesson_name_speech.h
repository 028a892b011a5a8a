#pragma once

#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"
#include "platform/text_to_speech.h"

#include <QString>

#include <chrono>
#include <memory>

namespace tavrinex {

// Says the name of the lesson row that gained the focus. Focus moving quickly over the rows
// speaks only the row it stops on: a name starts 100 ms after the newest request. The recorded
// name is played, else the row's text is spoken; after the first row's recorded name the
// recorded "press Enter" prompt follows once. The player and the speech engine are the lesson
// list's, shared with its other announcements; nothing runs after this object is gone.
class LessonNameSpeech {
public:
    static constexpr std::chrono::milliseconds nameDelay{100};

    LessonNameSpeech(Scheduler& scheduler, std::shared_ptr<AudioPlayer> player, std::shared_ptr<TextToSpeech> speech);
    ~LessonNameSpeech();

    LessonNameSpeech(const LessonNameSpeech&) = delete;
    LessonNameSpeech& operator=(const LessonNameSpeech&) = delete;

    // Silences what is said and says the row's name 100 ms later unless another row asks first.
    // nameAudio is the recording's file name, "null" or empty when it has none.
    void play(int index, const QString& text, const QString& nameAudio);
    // Says one of the list's messages in place of a name, after the same wait, so that a newer
    // name or message replaces it.
    void say(const QString& message);
    // Silences the player and the speech engine; a name still waiting to start is kept.
    void silence();
    // Silences them and drops a name or message still waiting to start.
    void cancel();

private:
    void sayName(int index, const QString& text, const QString& nameAudio);
    void playPressEnterPromptAfterThisSound();
    void playPressEnterPrompt();
    bool playerReleased() const;

    Scheduler& scheduler_;
    std::shared_ptr<AudioPlayer> player_;
    std::shared_ptr<TextToSpeech> speech_;
    TimerHandle lessonNameTimer_;
    Subscription pressEnterWatcher_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
