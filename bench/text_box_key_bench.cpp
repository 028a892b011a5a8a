// Time from a key-down in a word practice lesson to the character in its text box and the
// character's recording handed to AudioPlayer::play: the typing through the lesson's key
// pipeline, the course's layout, the character catalogue and the recording read whole from its
// file. The fixed delays (the 30 ms before the sound and the like) are skipped: the bench's
// scheduler runs every task as soon as it is looked at. Target: median below 1 ms, worst below
// 5 ms. For them: --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "lesson_bench_rig.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

// A lesson started once; each key-down types one more "क" into its box.
struct TypingLesson {
    explicit TypingLesson(LessonRig& rig) : rig(rig), lesson(rig.services, rig.context)
    {
        lesson.init();
        rig.scheduler.drain();
    }

    std::chrono::duration<double> typeOne()
    {
        rig.players.playedAt.reset();
        // A fresh box each time, so its length does not grow with the run.
        lesson.textBox().clearList();
        lesson.textBox().clearBox();
        const auto before = lesson.textBox().text().size();
        const auto pressed = Steady::now();
        lesson.onKeyPressedByUser({.type = KeyEvent::Type::Down, .logicalKey = 107, .label = QStringLiteral("k")});
        rig.scheduler.drain();
        if (!rig.players.playedAt || lesson.textBox().text().size() != before + 1)
            std::abort();
        const auto elapsed = *rig.players.playedAt - pressed;
        lesson.onKeyPressedByUser({.type = KeyEvent::Type::Up, .logicalKey = 107, .label = QStringLiteral("k")});
        rig.scheduler.drain();
        return elapsed;
    }

    LessonRig& rig;
    WordPracticeController lesson;
};

void keyDownToCharacterInTheBoxAndItsSound(benchmark::State& state)
{
    TypingLesson typing(lessonRig());
    double worst = 0;
    for (auto _ : state) {
        const double seconds = typing.typeOne().count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(keyDownToCharacterInTheBoxAndItsSound)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
