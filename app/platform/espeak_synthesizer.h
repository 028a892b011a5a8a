#pragma once

#include "platform/espeak_parameters.h"
#include "platform/lifetime_guard.h"
#include "platform/work_queue.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <set>

namespace tavrinex {

class Scheduler;

struct SpeechRequest {
    QString text;
    QString language;  // a locale such as "hi-IN"
    EspeakParameters parameters;
};

// Turns text into a WAV file with libespeak-ng on a thread of its own (the library keeps global
// state, so every call to it runs there). Results come back on the UI thread.
class EspeakSynthesizer {
public:
    // A WAV file (empty when there was nothing to say) or an error text.
    using Synthesized = std::function<void(const QByteArray& wav, const QString& error)>;
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;

    explicit EspeakSynthesizer(Scheduler& scheduler);
    ~EspeakSynthesizer();

    EspeakSynthesizer(const EspeakSynthesizer&) = delete;
    EspeakSynthesizer& operator=(const EspeakSynthesizer&) = delete;

    // A request whose flag is set before it ends reports nothing.
    void synthesize(SpeechRequest request, CancelFlag cancelled, Synthesized done);

private:
    // These run on the synthesis thread only.
    // The library's sample rate; 0 or less when it cannot start.
    static int initialise();
    void selectVoice(const QString& language);
    QByteArray run(const SpeechRequest& request, const CancelFlag& cancelled);

    Scheduler& scheduler_;
    std::set<QString> languagesWithoutVoice_;
    LifetimeGuard guard_;
    std::unique_ptr<WorkQueue> thread_;  // last: stopped before the members it uses go
};

}  // namespace tavrinex
