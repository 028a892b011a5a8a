#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/completion_actions.h"
#include "platform/lifetime_guard.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace tavrinex {

// A lesson helper's prompt: its recording on one of the lesson's players, spoken instead when
// the recording cannot be read or played. Unlike playRecordingOrSpeak, the speech is the
// helper's own step (the lesson's speech requester), and the end of the recording runs a step.
// Every step runs only while the owner's guard lives.
class RecordingElseSpeech {
public:
    explicit RecordingElseSpeech(const LifetimeGuard& ownerGuard) : guard_(ownerGuard) {}

    // Plays what `read` gives (it throws when the file is missing) on `player`; `onEnd` follows
    // the recording's end. When `read` throws or the player refuses the bytes, `failure` is
    // logged, `onEnd` is dropped and `speakInstead` runs.
    void play(const std::shared_ptr<AudioPlayer>& player, const std::function<QByteArray()>& read,
              std::function<void()> onEnd, const QString& failure, std::function<void()> speakInstead);
    // Drops the pending `onEnd`.
    void clear() { completions_.clear(); }

private:
    const LifetimeGuard& guard_;
    CompletionActions completions_;
};

}  // namespace tavrinex
