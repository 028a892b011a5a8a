// Time from play(bytes) to the first audio buffer that carries the sound to the device: decoding
// off the UI thread, the hop back to it, starting the channel and the device's next buffer.
// Run with SDL_AUDIODRIVER=dummy where there is no sound device.
#include "platform/application_asset.h"
#include "platform/qt_scheduler.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_audio_player.h"

#include <QCoreApplication>

#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> waitingForFirstFrame{false};
std::atomic<Clock::rep> firstFrameAt{0};

// Runs on the audio thread after each buffer is mixed, just before the device receives it.
void afterMix(void*, Uint8*, int)
{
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

void playToFirstFrame(benchmark::State& state)
{
    tavrinex::QtScheduler scheduler;
    tavrinex::SdlAudioOutput output(scheduler);
    tavrinex::SdlAudioPlayer player(output);
    const QByteArray mp3 = tavrinex::readApplicationAsset(QStringLiteral("sound/beep.mp3"));
    Mix_SetPostMix(afterMix, nullptr);

    for (auto _ : state) {
        waitingForFirstFrame = true;
        const Clock::time_point start = Clock::now();
        player.play(mp3);
        runEventsUntil([] { return !waitingForFirstFrame; });
        const Clock::time_point firstFrame{Clock::duration(firstFrameAt.load())};
        state.SetIterationTime(std::chrono::duration<double>(firstFrame - start).count());

        player.stop();
        runEventsUntil([] { return Mix_Playing(-1) == 0; });
        QCoreApplication::processEvents();
    }
    Mix_SetPostMix(nullptr, nullptr);
}
BENCHMARK(playToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
