// Time from a key's release to the character's recording handed to AudioPlayer::play, on the
// right answer of a lesson on the skeleton's defaults (the character acquaintance lesson's): the
// key handling, the judgement against the sub-task read from the database, the character
// catalogue and the recording read whole from its file. The fixed delays (the 100 ms pending
// answer and the like) are skipped: the bench's scheduler runs every task as soon as it is due
// to be looked at. Target: median below 1 ms, worst below 5 ms. For them:
// --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "lesson_bench_rig.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

class BenchLesson final : public LessonController<> {
public:
    using LessonController::LessonController;
};

// One right answer: from the key's release to the recording's play.
std::chrono::duration<double> answer(LessonRig& rig)
{
    BenchLesson lesson(rig.services, rig.context, LessonTypePolicy{}, courseLessonSettings());
    lesson.init();
    rig.scheduler.drain();
    Constants::keyboardBlocked = false;
    Constants::evaluationInProgress = false;
    rig.clock.advance(std::chrono::seconds(2));
    rig.players.playedAt.reset();

    const auto released = Steady::now();
    lesson.onKeyPressedByUser({.type = KeyEvent::Type::Up, .logicalKey = 107, .label = QStringLiteral("k")});
    rig.scheduler.drain();
    if (!rig.players.playedAt)
        std::abort();
    return *rig.players.playedAt - released;
}

void keyUpToCharacterRecording(benchmark::State& state)
{
    double worst = 0;
    for (auto _ : state) {
        const double seconds = answer(lessonRig()).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(keyUpToCharacterRecording)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
