/*
 * Prompts an idle learner. restart stops whatever sounds or waits and schedules remind after the
 * interval. remind plays a random recording on the given player, or speaks the message on an
 * engine of its own. When the recording completes or that speech ends, the instructions are
 * replayed after instructionsDelay. Every callback goes through guard_, and dispose releases it so
 * nothing runs after the lesson ends.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/idle_reminder.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"
#include "platform/diagnostic_log.h"

#include <exception>

namespace tavrinex {

IdleReminder::IdleReminder(LessonServices& services, std::shared_ptr<AudioPlayer> player, SpeechRequester& speech,
                           IdleReminderSettings settings, std::function<void()> replayInstructions)
    : services_(services),
      player_(std::move(player)),
      speech_(speech),
      settings_(std::move(settings)),
      replayInstructions_(std::move(replayInstructions))
{
}

IdleReminder::~IdleReminder() { dispose(); }

void IdleReminder::restart()
{
    if (disposed_)
        return;
    // The lesson's speech is stopped too, so nothing keeps talking over the learner's new
    // activity.
    speech_.stop();
    stopIfLive(player_);
    timer_.cancel();
    // The learner is back: instructions still due after a reminder would come after the answer.
    instructions_.cancel();
    timer_ = services_.scheduler.runAfter(settings_.interval, guard_.wrap([this] { remind(); }));
}

// Unlike dispose, this keeps the guard and any reminder engine, so restart can arm the reminder
// again.
void IdleReminder::stop()
{
    stopIfLive(player_);
    timer_.cancel();
    instructions_.cancel();
}

void IdleReminder::dispose()
{
    // Repeated calls do nothing after the first.
    if (disposed_)
        return;
    disposed_ = true;
    guard_.release();
    completions_.clear();
    timer_.cancel();
    instructions_.cancel();
    if (reminderSpeech_)
        reminderSpeech_->stop();
    reminderSpeech_.reset();
}

void IdleReminder::remind()
{
    // count_ is never reset here. With maxCount 3, the fourth remind returns without a sound, even
    // after further restarts.
    if (count_ >= settings_.maxCount)
        return;
    // The count goes up before anything plays, so a failed reminder still uses up one of the
    // allowed reminders.
    ++count_;
    std::optional<QString> message;
    try {
        // With no messages the catch speaks nothing, though a fresh engine is still created.
        if (settings_.messages.isEmpty())
            throw AppError(QStringLiteral("No idle reminder message"));
        message = settings_.messages.at(qsizetype(services_.random.nextIndex(settings_.messages.size())));
        if (settings_.audios.isEmpty())
            throw AppError(QStringLiteral("No idle reminder recording"));
        const auto audio = settings_.audios.at(qsizetype(services_.random.nextIndex(settings_.audios.size())));
        // A released player leaves this reminder silent, with no speech fallback.
        if (player_ && player_->state() != PlayerState::released) {
            player_->stop();
            player_->play(settings_.read(settings_.audioFolder, audio),
                          guard_.wrap([this, message](const std::optional<AppError>& error) {
                              if (error)
                                  return speakInstead(message);
                              // After a successful start, the first completed report stops the
                              // player and schedules the instructions.
                              completions_.arm(player_, guard_.wrap([this] {
                                  stopIfLive(player_);
                                  followWithInstructions();
                              }));
                          }));
        }
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Idle reminder failed: ") + QString::fromUtf8(error.what()));
        speakInstead(message);
    }
}

void IdleReminder::speakInstead(const std::optional<QString>& message)
{
    stopIfLive(player_);
    // A separate engine, outside the newest-request rule of the lesson's speech; it lives until
    // the next reminder or the end of the lesson.
    reminderSpeech_ = services_.speech.createSpeech();
    if (settings_.language)
        reminderSpeech_->setLanguage(settings_.language());
    reminderSpeech_->setCompletionHandler(guard_.wrap([this] { followWithInstructions(); }));
    if (message)
        reminderSpeech_->speak(*message);
}

void IdleReminder::followWithInstructions()
{
    // The idle timer is cancelled so a reminder does not fire on top of the replayed instructions.
    timer_.cancel();
    instructions_ = services_.scheduler.runAfter(instructionsDelay, guard_.wrap([this] {
        if (replayInstructions_)
            replayInstructions_();
    }));
}

}  // namespace tavrinex
