/*
 * Turns lesson speech requests into engine utterances, and the newest request wins. speak makes a
 * fresh engine, silences the old one and holds the request for the wait; only a request whose
 * number is still the latest is spoken. Each utterance is a Pending record shared with the
 * engine's handlers, and complete runs it once: its player, then its step, then steps inherited
 * from overtaken requests. stop drops the record without completing it, while stopForKey completes
 * it.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/keycode_mapping.h"
#include "platform/diagnostic_log.h"

#include <exception>
#include <utility>

namespace tavrinex {

namespace {

constexpr std::chrono::milliseconds singleCharacterTail{100};

}  // namespace

SpeechSettings courseSpeechSettings()
{
    SpeechSettings settings;
    settings.language = [](bool english) { return CommonFunctionUtil::shared().getForCurrentLanguageTTS(english); };
    settings.spokenForm = [](const QString& text) {
        // Course codes are compared lowercased and trimmed, so " EN " matches en; a missing course
        // matches no branch and the text is kept.
        const auto course = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString()).toLower().trimmed();
        const KeyCodeMapping mapping;
        if (course == "en_mr" || course == "en_hi" || course == "en" || course == "en_kn")
            return valueFor(mapping.englishPunctuationNames, text).value_or(text);
        if (course == "de")
            return valueFor(mapping.germanPunctuationNames, text).value_or(text);
        return text;
    };
    return settings;
}

// The completion step of one request that has begun speaking; it runs at most once.
struct SpeechRequester::Pending {
    std::weak_ptr<AudioPlayer> player;
    std::function<void()> onDone;
    bool outlivesOvertaking = false;
    // Steps of overtaken requests, run after onDone.
    std::vector<std::function<void()>> inherited;
    bool done = false;
};

SpeechRequester::SpeechRequester(Scheduler& scheduler, TextToSpeechFactory& factory, SpeechSettings settings)
    : scheduler_(scheduler), factory_(factory), settings_(std::move(settings))
{
}

SpeechRequester::~SpeechRequester() { dispose(); }

void SpeechRequester::speak(LessonSpeechRequest request)
{
    if (disposed_)
        return;
    // Immediate mode skips the wait and the hand-off: the current utterance is stopped without
    // completing, and the new one starts at once.
    if (settings_.immediate) {
        stop();
        engine_ = factory_.createSpeech();
        return speakNow(std::move(request), engine_);
    }
    // The English voice asked for by a request still waiting goes to the request replacing it.
    if (waiting_ && waiting_->englishVoice)
        request.englishVoice = true;
    // Each request takes a new number; a wait or engine callback whose number is no longer
    // requestCounter_ belongs to an overtaken request and does nothing.
    const int number = ++requestCounter_;
    auto engine = factory_.createSpeech();
    std::vector<Step> carried;
    std::vector<Step> runNow;
    // overtake must run before stop, because stop marks the speaking record done and overtake
    // skips done records, which would lose their carried and inherited steps.
    overtake(carried, runNow);
    stop();
    engine_ = engine;
    waiting_ = std::move(request);
    waitingInherited_ = std::move(carried);
    // Only the request still newest when its wait ends is spoken. With a 50 ms wait, requests at
    // 0, 20 and 40 ms speak just the third.
    wait_ = scheduler_.runAfter(settings_.wait, guard_.wrap([this, number, engine] {
        if (number == requestCounter_)
            speakAfterWait(number, engine);
    }));
    // Steps inherited by the overtaken requests run after the new request is stored, so any speak
    // they call overtakes it in turn.
    for (const auto& step : runNow)
        step();
}

void SpeechRequester::overtake(std::vector<Step>& carried, std::vector<Step>& runNow)
{
    if (waiting_) {
        runNow = std::exchange(waitingInherited_, {});
        // Only an outliving step is carried to the new request; an ordinary waiting step is
        // dropped with its request.
        if (waiting_->outlivesOvertaking && waiting_->onDone)
            carried.push_back(std::move(waiting_->onDone));
        waiting_.reset();
    }
    // A speaking record hands its inherited steps over to run now and, if it outlives overtaking,
    // gives its own step to the newcomer; exchange leaves nullptr, so complete cannot run that
    // step again.
    if (speaking_ && !speaking_->done) {
        runNow.insert(runNow.end(), speaking_->inherited.begin(), speaking_->inherited.end());
        speaking_->inherited.clear();
        if (speaking_->outlivesOvertaking && speaking_->onDone)
            carried.push_back(std::exchange(speaking_->onDone, nullptr));
    }
}

void SpeechRequester::speakAfterWait(int number, const std::shared_ptr<TextToSpeech>& engine)
{
    LessonSpeechRequest request = std::move(*waiting_);
    waiting_.reset();
    auto pending = std::make_shared<Pending>(Pending{.player = request.player,
                                                     .onDone = std::move(request.onDone),
                                                     .outlivesOvertaking = request.outlivesOvertaking,
                                                     .inherited = std::exchange(waitingInherited_, {})});
    speaking_ = pending;
    const bool singleCharacter = request.text.size() == 1;
    try {
        engine->setLanguage(settings_.language ? settings_.language(request.englishVoice) : QString());
        engine->setSpeechRate(request.text.size() <= 3 ? 0.3 : 0.5);
        if (singleCharacter)
            engine->setPitch(1.0);
        lastSpokenText_ = request.text;

        // The number check ignores a late end from an overtaken engine, whose record stop has
        // already marked done anyway.
        engine->setCompletionHandler(guard_.wrap([this, number, pending, singleCharacter] {
            if (number != requestCounter_)
                return;
            if (!singleCharacter)
                return complete(pending);
            singleCharacterDelay_ = scheduler_.runAfter(singleCharacterTail, guard_.wrap([this, pending] { complete(pending); }));
        }));
        engine->setErrorHandler(guard_.wrap([this, number, pending](const AppError& error) {
            logDeveloper(QStringLiteral("Speech failed: ") + error.message());
            if (number == requestCounter_)
                complete(pending);
        }));

        // An empty text completes at once, after the handlers are set, and still runs onDone and
        // any inherited steps.
        if (request.text.isEmpty())
            return complete(pending);
        logDeveloper(request.text);
        engine->speak(settings_.spokenForm ? settings_.spokenForm(request.text) : request.text);
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Speech failed: ") + QString::fromUtf8(error.what()));
        complete(pending);
    }
}

void SpeechRequester::speakNow(LessonSpeechRequest request, const std::shared_ptr<TextToSpeech>& engine)
{
    auto pending = std::make_shared<Pending>(Pending{.player = request.player, .onDone = std::move(request.onDone)});
    speaking_ = pending;
    lastSpokenText_ = request.text;
    try {
        engine->setLanguage(settings_.language ? settings_.language(request.englishVoice) : QString());
        if (request.text.isEmpty()) {
            engine->setSpeechRate(0.5);
            // Nothing is said: whatever waits for the player goes on, the caller's step does not.
            pending->onDone = nullptr;
            return complete(pending);
        }
        engine->setSpeechRate(request.text.size() <= 3 ? 0.3 : 0.5);
        // No number check is needed here: a replaced utterance was marked done by stop. The engine
        // is captured weakly, so the handler does not keep it alive.
        engine->setCompletionHandler(guard_.wrap([pending, weakEngine = std::weak_ptr(engine), this] {
            if (const auto speaking = weakEngine.lock())
                speaking->setSpeechRate(0.5);
            complete(pending);
        }));
        engine->setErrorHandler(guard_.wrap([this, pending](const AppError& error) {
            logDeveloper(QStringLiteral("Speech failed: ") + error.message());
            complete(pending);
        }));
        logDeveloper(request.text);
        engine->speak(settings_.spokenForm ? settings_.spokenForm(request.text) : request.text);
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Speech failed: ") + QString::fromUtf8(error.what()));
        complete(pending);
    }
}

void SpeechRequester::complete(const std::shared_ptr<Pending>& pending)
{
    // The done flag lets completion run only once, whether it comes from the engine's end, its
    // error, the tail timer or stopForKey.
    if (pending->done)
        return;
    pending->done = true;
    if (speaking_ == pending)
        speaking_.reset();
    if (auto player = pending->player.lock(); player && player->state() != PlayerState::released)
        player->setPlayerState(PlayerState::completed);
    // Inherited steps run after onDone, in the order they were handed on.
    auto inherited = std::move(pending->inherited);
    if (pending->onDone)
        pending->onDone();
    for (const auto& step : inherited)
        step();
}

void SpeechRequester::silence()
{
    singleCharacterDelay_.cancel();
    if (engine_)
        engine_->stop();
}

void SpeechRequester::stop()
{
    // A stopped utterance must not complete, even when its engine reports the end late.
    if (speaking_)
        speaking_->done = true;
    speaking_.reset();
    silence();
}

void SpeechRequester::stopForKey()
{
    // speaking_ is cleared and the record completed here, so the waiting step goes on once; the
    // engine's late end then finds it done.
    auto pending = std::exchange(speaking_, nullptr);
    silence();
    if (pending && !disposed_)
        complete(pending);
}

void SpeechRequester::dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    guard_.release();
    // The pending wait is cancelled and the waiting request is dropped with its inherited steps,
    // so none of them run.
    wait_.cancel();
    waiting_.reset();
    waitingInherited_.clear();
    stop();
}

}  // namespace tavrinex
