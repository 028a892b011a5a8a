// The line editing test's work on a key-up in a box of 200 lines and 10,000 characters: the
// lesson's copy of the box brought in step (Backspace: the entry removed and the box written
// from the copy; Delete: what the box removed found by comparing), the lines Up and Down speak
// taken again from the box, and the answer rule over the whole box. Target: below 1 ms a key.
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

using namespace tavrinex;

QString bigBox()
{
    QStringList lines;
    for (int line = 0; line < 200; ++line)
        lines.append(QString(49, QChar(u'क' + line % 20)) + QChar(u'।'));
    return lines.join(u'\n');  // 200 lines of 50 units, 199 line feeds
}

void keyUpInALargeLineEditingBox(benchmark::State& state)
{
    const QString text = bigBox();
    TextBoxModel box;
    const bool deleteKey = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        box.load(text, int(text.size()) / 2);
        // The box's own deletion at key-down comes before the key-up.
        box.applyEditingKey(deleteKey ? BoxEditingKey::deleteKey : BoxEditingKey::backspace, false, false);
        state.ResumeTiming();
        if (deleteKey)
            benchmark::DoNotOptimize(box.takeDeleted());
        else
            benchmark::DoNotOptimize(box.backspace());
        benchmark::DoNotOptimize(box.text().split(u'\n'));
        benchmark::DoNotOptimize(lineEditingAnswer(box.text()));
        box.recordCursor();
    }
}
BENCHMARK(keyUpInALargeLineEditingBox)->Arg(0)->Arg(1)->ArgNames({"delete"})->Unit(benchmark::kMicrosecond);

}  // namespace
