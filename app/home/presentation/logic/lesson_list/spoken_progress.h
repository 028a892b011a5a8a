#pragma once

#include "platform/lifetime_guard.h"
#include "platform/observable.h"
#include "platform/scheduler.h"

#include <QString>

#include <functional>
#include <memory>

namespace tavrinex {

class TextToSpeech;

// Speaks one long stage's progress: every 3 s the percentage reached ("45 %"), each
// announcement after the previous one has ended, and "100 %" once as soon as a value reaches
// 98 % (0.975), which also ends the announcements. Every value received is stored into the
// stage's progress value until the run is closed.
class SpokenProgress : public std::enable_shared_from_this<SpokenProgress> {
public:
    static constexpr std::chrono::milliseconds tickInterval{3000};

    // closeAfterHundred: values arriving after "100 %" has been spoken are dropped (the
    // workers' message port closes then); the download keeps storing them.
    static std::shared_ptr<SpokenProgress> start(Scheduler& scheduler, TextToSpeech& speechEngine,
                                                 Observable<double>& progressValue, bool closeAfterHundred);
    ~SpokenProgress();

    SpokenProgress(const SpokenProgress&) = delete;
    SpokenProgress& operator=(const SpokenProgress&) = delete;

    // A fraction of the stage done, 0 to 1.
    void onProgress(double fraction);
    // The stage has ended: no more ticks, later values are dropped. A "100 %" being spoken
    // still ends with the engine stopped.
    void close();
    // The owner goes: nothing of this run happens any more.
    void release();

private:
    SpokenProgress(Scheduler& scheduler, TextToSpeech& speechEngine, Observable<double>& progressValue,
                   bool closeAfterHundred);

    void scheduleTick();
    void tick();
    void stopTimer();
    // Speaks and runs `after` once the utterance has ended (or failed).
    void speak(const QString& text, std::function<void()> after);

    Scheduler& scheduler_;
    TextToSpeech& speechEngine_;
    Observable<double>& progressValue_;
    const bool closeAfterHundred_;
    int lastPercentage_ = 0;
    double lastFraction_ = 0.0;
    bool hundredSpoken_ = false;
    bool speaking_ = false;
    bool closed_ = false;
    TimerHandle timer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
