// Time to the first audio buffer that carries a sound to the device:
// - playToFirstFrame: from play(bytes): decoding off the UI thread, the hop back to it, starting
//   the channel and the device's next buffer;
// - keyReleaseToFirstFrame: from a key release reaching the window as a Qt key event, through
//   QtKeyboard to a key handler that plays the sound on key-up, as a lesson's handler does.
// Each reports the median of its iterations ("median_ms") and the frames per device buffer the
// driver gave ("buffer_frames"). Runs on SDL's "dummy" driver and Qt's "offscreen" platform unless
// SDL_AUDIODRIVER and QT_QPA_PLATFORM say otherwise.
#include "platform/application_asset.h"
#include "platform/qt_keyboard.h"
#include "platform/qt_scheduler.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_audio_player.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace tavrinex;
using Clock = std::chrono::steady_clock;

constexpr int kBytesPerFrame = 2 * 2;  // 16-bit stereo, as the output opens the device

std::atomic<bool> waitingForFirstFrame{false};
std::atomic<Clock::rep> firstFrameAt{0};
std::atomic<int> bufferBytes{0};

// Runs on the audio thread after each buffer is mixed, just before the device receives it.
void afterMix(void*, Uint8*, int length)
{
    bufferBytes = length;
    if (waitingForFirstFrame && Mix_Playing(-1) > 0) {
        firstFrameAt = Clock::now().time_since_epoch().count();
        waitingForFirstFrame = false;
    }
}

template <typename Condition>
void runEventsUntil(Condition done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// The real output and one player, with the device's buffers watched.
struct AudioStack {
    AudioStack() { Mix_SetPostMix(afterMix, nullptr); }
    ~AudioStack() { Mix_SetPostMix(nullptr, nullptr); }

    // Runs `begin`, which starts the sound, and returns the time to the first buffer holding it.
    std::chrono::duration<double> timeToFirstFrame(const std::function<void()>& begin)
    {
        // Keys come at any point of the device's cycle; without this pause every run would start
        // just after the previous run's first buffer and wait a whole period.
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        waitingForFirstFrame = true;
        const Clock::time_point start = Clock::now();
        begin();
        runEventsUntil([] { return !waitingForFirstFrame; });
        const Clock::time_point firstFrame{Clock::duration(firstFrameAt.load())};
        player.stop();
        runEventsUntil([] { return Mix_Playing(-1) == 0; });
        QCoreApplication::processEvents();
        return firstFrame - start;
    }

    void report(benchmark::State& state, std::vector<double> seconds) const
    {
        std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
        state.counters["median_ms"] = seconds.empty() ? 0 : 1000 * seconds[seconds.size() / 2];
        state.counters["buffer_frames"] = bufferBytes / kBytesPerFrame;
    }

    std::mt19937 random{1};
    std::uniform_int_distribution<int> phase{0, 25'000};  // microseconds, beyond the longest period
    QtScheduler scheduler;
    SdlAudioOutput output{scheduler};
    SdlAudioPlayer player{output};
    const QByteArray mp3 = readApplicationAsset(QStringLiteral("sound/beep.mp3"));
};

void playToFirstFrame(benchmark::State& state)
{
    AudioStack audio;
    std::vector<double> seconds;
    for (auto _ : state) {
        const double time = audio.timeToFirstFrame([&] { audio.player.play(audio.mp3); }).count();
        state.SetIterationTime(time);
        seconds.push_back(time);
    }
    audio.report(state, std::move(seconds));
}
BENCHMARK(playToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

void keyReleaseToFirstFrame(benchmark::State& state)
{
    AudioStack audio;
    QtKeyboard keyboard;
    QWindow window;
    const Subscription handler = keyboard.addHandler([&](const KeyEvent& event) {
        if (event.type == KeyEvent::Type::Up)
            audio.player.play(audio.mp3);
    });
    constexpr quint32 keycodeOfA = 38;  // XKB keycode (evdev + 8)
    std::vector<double> seconds;
    for (auto _ : state) {
        const double time = audio.timeToFirstFrame([&] {
            QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier,
                                                               keycodeOfA, 'a', 0, QStringLiteral("a")));
        }).count();
        state.SetIterationTime(time);
        seconds.push_back(time);
    }
    audio.report(state, std::move(seconds));
}
BENCHMARK(keyReleaseToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
