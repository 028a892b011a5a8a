/*
 * Schedules and plays a hint that tells where the expected key lies. afterWrongAnswer arms a
 * one-shot timer on exactly the configured wrong attempt. play resolves the key's label, looks for
 * its row among the configured characters, and either plays the row's position recording on the
 * position player or speaks text. guard_ wraps the timer callback and backs the recording, and
 * play returns at once when it is released; dispose releases it, cancels the timer and clears the
 * recording.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_position_guidance.h"

#include "core/util/content/content_text.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/character_voice.h"
#include "platform/diagnostic_log.h"

#include <algorithm>

namespace tavrinex {

CharacterPositionSettings courseCharacterPositionSettings()
{
    // Course defaults; the constructor still refills keyName when a caller passes an empty one.
    return {.attempt = Constants::positionGuidanceAttempt,
            .characters = Constants::otherMasterCharactersTableData,
            .audioFolder = Constants::getCharacterPositionFilePath(),
            .read = courseContentReader(),
            .keyName = courseKeyName};
}

CharacterPositionGuidance::CharacterPositionGuidance(Scheduler& scheduler, LessonPlayers& players,
                                                     SpeechRequester& speech, IdleReminder& idle,
                                                     CharacterPositionSettings settings)
    : scheduler_(scheduler), players_(players), speech_(speech), idle_(idle), settings_(std::move(settings))
{
    // An empty std::function would throw when play calls it, so the course's key name is used
    // instead.
    if (!settings_.keyName)
        settings_.keyName = courseKeyName;
}

void CharacterPositionGuidance::dispose()
{
    // Released first, so that a wrapped callback that still fires, and play itself, do nothing.
    guard_.release();
    timer_.cancel();
    recording_.clear();
}

void CharacterPositionGuidance::afterWrongAnswer(int wrongAttempts, const std::optional<QString>& expectedKeyCode)
{
    // Equality, not at-least: with attempt 4, a fourth wrong attempt arms the timer and a fifth
    // does not.
    if (guard_.isReleased() || wrongAttempts != settings_.attempt || !expectedKeyCode)
        return;
    // Not cancelled by later keys: the hint comes even when the learner has moved on.
    timer_ = scheduler_.runAfter(delay, guard_.wrap([this, keyCode = *expectedKeyCode] { play(keyCode); }));
}

void CharacterPositionGuidance::play(const QString& keyCode)
{
    if (guard_.isReleased())
        return;
    // Any position sound still playing stops before the new hint.
    players_.stop(LessonPlayer::characterPosition);
    const auto label = settings_.keyName(keyCode);
    // A key with no label gets no hint at all, only a log line.
    if (!label) {
        logDeveloper(QStringLiteral("No label for the key ") + keyCode + QStringLiteral(", so no position to tell"));
        return;
    }
    // The label may match a row's English character or its symbol; the first matching row wins.
    const auto row = std::find_if(settings_.characters.begin(), settings_.characters.end(), [&](const auto& row) {
        return row.englishCharacter == *label || row.symbol == *label;
    });
    const bool found = row != settings_.characters.end();
    // The text falls back in order: the row's position text, then its translated character, then
    // the label itself.
    QString text = found ? contentText(row->position) : QString();
    if (text.isEmpty() && found)
        text = contentText(row->translatedCharacter);
    if (text.isEmpty())
        text = *label;
    // Only a found row can supply a recording name.
    const QString audio = found ? row->positionAudio : QString();

    // The idle reminder is cancelled on both paths; only the recording's end below restarts it.
    idle_.cancelTimer();
    if (!namesRecording(audio))
        return speak(text);
    // Without a live position player, neither the recording nor the speech happens.
    if (!players_.isLive(LessonPlayer::characterPosition))
        return;
    // The file is read lazily from the audio folder. When it ends, the player stops and the idle
    // timer restarts; the last callback speaks the same text instead.
    recording_.play(
        players_.get(LessonPlayer::characterPosition),
        [this, audio] { return settings_.read(settings_.audioFolder, audio); },
        [this] {
            players_.stop(LessonPlayer::characterPosition);
            idle_.restart();
        },
        QStringLiteral("Exception occur in playing character position audio in char practice controller"),
        [this, text] { speak(text); });
}

void CharacterPositionGuidance::speak(const QString& text)
{
    // Nothing follows: the idle timer waits for the next key.
    speech_.speak({text, {}, players_.get(LessonPlayer::characterPosition)});
}

}  // namespace tavrinex
