/*
 * Announces a long stage's progress aloud. start schedules a tick every tickInterval, and each
 * tick speaks the last percentage stored unless an utterance is still going. onProgress stores
 * every fraction and speaks "100 %" once when the rounded percentage reaches hundredFrom, which
 * also stops the ticks. guard_ wraps the timer and speech callbacks, so release silences them.
 * speak holds the run through shared_from_this until its utterance ends.
 */
#include "home/presentation/logic/lesson_list/spoken_progress.h"

#include "platform/text_to_speech.h"

#include <cmath>

namespace tavrinex {
namespace {

// std::lround rounds halves away from zero, so a fraction of 0.975 gives 97.5, which rounds to 98
// and already counts as the hundred.
constexpr int hundredFrom = 98;

QString percentText(int percentage) { return QString::number(percentage) + QStringLiteral(" %"); }

}  // namespace

std::shared_ptr<SpokenProgress> SpokenProgress::start(Scheduler& scheduler, TextToSpeech& speechEngine,
                                                      Observable<double>& progressValue, bool closeAfterHundred)
{
    // Plain new is used because the constructor is private, where std::make_shared cannot reach
    // it.
    std::shared_ptr<SpokenProgress> run(new SpokenProgress(scheduler, speechEngine, progressValue, closeAfterHundred));
    run->scheduleTick();
    return run;
}

SpokenProgress::SpokenProgress(Scheduler& scheduler, TextToSpeech& speechEngine, Observable<double>& progressValue,
                               bool closeAfterHundred)
    : scheduler_(scheduler), speechEngine_(speechEngine), progressValue_(progressValue),
      closeAfterHundred_(closeAfterHundred)
{
}

SpokenProgress::~SpokenProgress() { release(); }

void SpokenProgress::release()
{
    guard_.release();
    stopTimer();
}

void SpokenProgress::close()
{
    closed_ = true;
    stopTimer();
}

void SpokenProgress::onProgress(double fraction)
{
    if (closed_ || guard_.isReleased())
        return;
    // For example, 0.456 becomes 46, which the next tick speaks as "46 %".
    lastPercentage_ = int(std::lround(fraction * 100.0));
    lastFraction_ = fraction;
    progressValue_.set(fraction);
    // Below 98, or once "100 %" has been spoken, the value is only stored.
    if (lastPercentage_ < hundredFrom || hundredSpoken_)
        return;
    hundredSpoken_ = true;
    stopTimer();
    // Once the hundred has been spoken, the engine is stopped, and with closeAfterHundred_ later
    // values are dropped.
    speak(percentText(100), [this] {
        speechEngine_.stop();
        if (closeAfterHundred_)
            closed_ = true;
    });
}

void SpokenProgress::scheduleTick()
{
    timer_ = scheduler_.runAfter(tickInterval, guard_.wrap([this] { tick(); }));
}

void SpokenProgress::tick()
{
    // From 98 on, onProgress speaks the hundred itself, so the ticks stop without rescheduling.
    if (lastPercentage_ >= hundredFrom) {
        stopTimer();
        return;
    }
    // The next tick is scheduled before the speaking check, so a skipped tick keeps the 3 s
    // cadence.
    scheduleTick();
    // An announcement still being spoken lets this tick pass.
    if (speaking_)
        return;
    // After the percentage, the latest fraction is stored again unless the run has been closed
    // meanwhile.
    speak(percentText(lastPercentage_), [this] {
        if (!closed_)
            progressValue_.set(lastFraction_);
    });
}

void SpokenProgress::stopTimer() { timer_.cancel(); }

void SpokenProgress::speak(const QString& text, std::function<void()> after)
{
    speaking_ = true;
    // The run stays until its utterance has ended, even when its stage ended first.
    auto ended = guard_.wrap([self = shared_from_this(), after = std::move(after)] {
        self->speaking_ = false;
        after();
    });
    speechEngine_.setCompletionHandler(ended);
    // A failed utterance runs the same wrapped callback, so speaking_ is cleared and `after` runs
    // on errors too.
    speechEngine_.setErrorHandler([ended](const AppError&) mutable { ended(); });
    speechEngine_.speak(text);
}

}  // namespace tavrinex
