/*
 * Delays and speaks the F10 help on its own text-to-speech engine. speakSoon queues a spoken call
 * 2 s ahead through the scheduler, silence swaps in a silent engine at once, and dispose blocks
 * both and stops whatever is playing. The lifetime guard wraps every queued call, so none runs
 * after dispose.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/f10_help_speech.h"

namespace tavrinex {
namespace {

constexpr std::chrono::seconds f10SpeechDelay{2};
constexpr double f10SpeechRate = 0.5;

}  // namespace

F10HelpSpeech::F10HelpSpeech(Scheduler& scheduler, TextToSpeechFactory& factory, std::function<QString()> language)
    : scheduler_(scheduler), factory_(factory), language_(std::move(language))
{
}

void F10HelpSpeech::speakSoon(const QString& text)
{
    if (guard_.isReleased())
        return;
    // Finished timers are dropped first, so repeated F10 presses leave only the pending ones in
    // due_.
    std::erase_if(due_, [](const TimerHandle& timer) { return !timer.isActive(); });
    due_.push_back(scheduler_.runAfter(f10SpeechDelay, guard_.wrap([this, text] { speakInsForF10key(text); })));
}

void F10HelpSpeech::silence()
{
    if (!guard_.isReleased())
        speakInsForF10key(std::nullopt);
}

void F10HelpSpeech::dispose()
{
    if (guard_.isReleased())
        return;
    guard_.release();
    for (const TimerHandle& timer : due_)
        timer.cancel();
    if (globalTts_)
        globalTts_->stop();
}

void F10HelpSpeech::speakInsForF10key(const std::optional<QString>& text)
{
    auto engine = factory_.createSpeech();
    if (globalTts_)
        globalTts_->stop();
    globalTts_ = engine;
    engine->setSpeechRate(f10SpeechRate);
    engine->setLanguage(language_ ? language_() : QString());
    engine->stop();
    if (text)
        engine->speak(*text);
}

}  // namespace tavrinex
