#pragma once

#include "core/database/tables/task_table.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/recording_else_speech.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "platform/lifetime_guard.h"

#include <QStringList>

#include <functional>

namespace tavrinex {

struct ReinforcementSettings {
    // Runs of a reinforced task beyond its first.
    int repetitions = 3;
    // The opening messages of every repetition but the last, and the last one's; a text and
    // the recording at the same index belong together.
    QStringList initialText;
    QStringList finalText;
    QStringList initialAudio;
    QStringList finalAudio;
    QString audioFolder;
    ContentFileReader read;
};

// The course's settings, from the lesson session.
ReinforcementSettings courseReinforcementSettings();

struct ReinforcementMessage {
    QString text;
    // The recording's name; empty when its list has none at the text's index.
    QString audio;
};

// Runs a reinforced task again, a configured number of times, each run opening with a message
// (the last run with a final one) on the reinforcement player, spoken when it has no playable
// recording. The count is the loop's own, started afresh with each controller.
class ReinforcementLoop {
public:
    // remember: the message's file becomes the one F6 repeats.
    using Remember = std::function<void(const QString& folder, const QString& fileName)>;

    ReinforcementLoop(LessonPlayers& players, SpeechRequester& speech, RandomSource& random,
                      ReinforcementSettings settings, Remember remember);
    ~ReinforcementLoop() { dispose(); }

    ReinforcementLoop(const ReinforcementLoop&) = delete;
    ReinforcementLoop& operator=(const ReinforcementLoop&) = delete;

    // Whether the task just finished runs again. One that cannot (not reinforced, or no
    // messages) is logged unless quiet: the sub-lesson's last task ends it without a word.
    bool repeats(const TaskTableData& task, bool quiet = false) const;
    // Counts a new run and draws its opening message.
    ReinforcementMessage startRepetition();
    // The walk leaves the task: the next one starts uncounted.
    void moveOn() { count_ = 0; }
    int count() const { return count_; }

    // The message, then `then` once it has been heard; a message cut short by a key leaves
    // `then` to whoever cut it. afterSpeech, when given, follows a spoken message instead.
    void play(const ReinforcementMessage& message, std::function<void()> then,
              std::function<void()> afterSpeech = {});
    void dispose();

private:
    void speak(const QString& text, std::function<void()> then);

    LessonPlayers& players_;
    SpeechRequester& speech_;
    RandomSource& random_;
    ReinforcementSettings settings_;
    Remember remember_;
    int count_ = 0;
    LifetimeGuard guard_;
    RecordingElseSpeech recording_{guard_};
};

}  // namespace tavrinex
