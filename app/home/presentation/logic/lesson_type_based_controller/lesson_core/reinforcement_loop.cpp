/*
 * Decides whether a reinforced task runs again, draws each run's opening message, and plays it on
 * the reinforcement player or speaks it. repeats and startRepetition share count_, which moveOn
 * resets. play and speak act only until dispose releases the guard.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/reinforcement_loop.h"

#include "core/util/content/content_text.h"
#include "core/util/session/constant.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

ReinforcementSettings courseReinforcementSettings()
{
    return {.repetitions = Constants::configuredReinforcementCount,
            .initialText = Constants::initialText,
            .finalText = Constants::finalText,
            .initialAudio = Constants::initialAudio,
            .finalAudio = Constants::finalAudio,
            .audioFolder = Constants::getReinforcementAudioPath(),
            .read = courseContentReader()};
}

ReinforcementLoop::ReinforcementLoop(LessonPlayers& players, SpeechRequester& speech, RandomSource& random,
                                     ReinforcementSettings settings, Remember remember)
    : players_(players), speech_(speech), random_(random), settings_(std::move(settings)), remember_(std::move(remember))
{
}

void ReinforcementLoop::dispose()
{
    guard_.release();
    recording_.clear();
}

bool ReinforcementLoop::repeats(const TaskTableData& task, bool quiet) const
{
    // A task not flagged for reinforcement, or a course with no initial or final texts, never
    // repeats, whatever the count.
    if (!task.reinforcementApplicable || settings_.initialText.isEmpty() || settings_.finalText.isEmpty()) {
        if (!quiet)
            logDeveloper(QStringLiteral("Either reinforcement is not applicable or data in null"));
        return false;
    }
    // With repetitions 3, counts 0, 1 and 2 repeat, so the task runs three times beyond its first.
    return count_ < settings_.repetitions;
}

ReinforcementMessage ReinforcementLoop::startRepetition()
{
    ++count_;
    // The run that brings the count to repetitions takes the final message: with 3, the third run
    // does and the first two take initial ones.
    const bool last = count_ == settings_.repetitions;
    const QStringList& texts = last ? settings_.finalText : settings_.initialText;
    const QStringList& audios = last ? settings_.finalAudio : settings_.initialAudio;
    // An empty list yields an empty message, so nextIndex is never asked for an index below a size
    // of zero.
    if (texts.isEmpty())
        return {};
    const auto index = qsizetype(random_.nextIndex(std::size_t(texts.size())));
    // The lists are filled apart, so the recording list may be shorter than the texts.
    return {texts.at(index), audios.value(index)};
}

void ReinforcementLoop::play(const ReinforcementMessage& message, std::function<void()> then,
                             std::function<void()> afterSpeech)
{
    if (guard_.isReleased())
        return;
    if (!afterSpeech)
        afterSpeech = then;
    // Without a usable recording name or a live reinforcement player, the text is spoken and
    // afterSpeech follows in place of then.
    if (!namesRecording(message.audio) || !players_.isLive(LessonPlayer::reinforcement)) {
        logDeveloper(QStringLiteral("Exception accur in playing reinforcement audio"));
        return speak(message.text, std::move(afterSpeech));
    }
    const auto player = players_.get(LessonPlayer::reinforcement);
    player->stop();
    // The file is remembered before playback starts, so F6 repeats it even when playback is cut
    // short.
    remember_(settings_.audioFolder, message.audio);
    recording_.play(
        player, [this, audio = message.audio] { return settings_.read(settings_.audioFolder, audio); },
        [this, then] {
            players_.stop(LessonPlayer::reinforcement);
            if (then)
                then();
        },
        QStringLiteral("Exception accur in playing reinforcement audio"),
        [this, text = message.text, afterSpeech] { speak(text, afterSpeech); });
}

void ReinforcementLoop::speak(const QString& text, std::function<void()> then)
{
    // The spoken end goes on only while the reinforcement player is live, so a player released
    // meanwhile drops the step.
    speech_.speak({text, guard_.wrap([this, then] {
                       if (!players_.isLive(LessonPlayer::reinforcement))
                           return;
                       players_.stop(LessonPlayer::reinforcement);
                       if (then)
                           then();
                   })});
}

}  // namespace tavrinex
