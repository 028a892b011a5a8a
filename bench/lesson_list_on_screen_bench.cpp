// The lesson list's rows on screen, for 100 lessons, and 1,000 and 10,000 with
// TAVRINEX_BENCH_1000_LESSONS=1, in one run so that the growth shows side by side:
// - the lesson list's rows (LessonRowsView) and the games and tests list's rows built, laid out,
//   the first focused and painted in a shown window (offscreen platform unless another is set);
//   with the process's resident memory after the lesson list's rebuilds;
// - one step of the focus down the lesson list's rows;
// - the games and tests lists' queries over a stored course of as many lessons, every fifth a
//   test of ten test sub-lessons and every tenth with a game.
#include "bench_application.h"
#include "course_size.h"
#include "lesson_bench_rig.h"
#include "resident_memory.h"
#include "core/util/dialogs/apply_theme.h"
#include "home/presentation/view/game_and_test_list/game_and_test_lesson_rows.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"

#include <QApplication>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

std::vector<LessonBaseEntity> lessonsOf(int count)
{
    auto lessons = std::vector<LessonBaseEntity>(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        lessons[std::size_t(i)].number = i + 1;
        lessons[std::size_t(i)].name = QStringLiteral("अक्षर परिचय %1").arg(i + 1);
        lessons[std::size_t(i)].isLocked = i % 7 == 6;
    }
    return lessons;
}

// A shown, themed window of the program's size.
struct Window {
    Window()
    {
        applyTheme(root, ThemeData{});
        root.resize(1280, 720);
        root.show();
        QApplication::processEvents();
    }

    // Seconds to build the rows into the window, lay them out, focus the first and paint.
    double timeOnScreen(const std::function<QWidget*(QWidget& parent)>& build)
    {
        const auto start = Steady::now();
        QWidget* rows = build(root);
        column->addWidget(rows);
        rows->show();
        QApplication::processEvents();
        root.repaint();
        const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
        delete rows;
        QApplication::processEvents();
        return seconds;
    }

    QWidget root;
    QVBoxLayout* column = new QVBoxLayout(&root);
};

Window& window()
{
    benchApplication("lesson_list_on_screen_bench");
    // Kept to the process's end with the application, which goes without its widgets.
    static auto* made = new Window;
    return *made;
}

LessonRowsView* lessonRowsIn(QWidget& parent, const std::vector<LessonBaseEntity>& lessons)
{
    auto* rows = new LessonRowsView({[](int) {}, [](int) {}, [] {}, [] {}}, false, &parent);
    rows->showLessons(lessons, false, true);
    return rows;
}

void lessonListRows(benchmark::State& state)
{
    const std::vector<LessonBaseEntity> lessons = lessonsOf(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(window().timeOnScreen([&](QWidget& parent) {
            LessonRowsView* rows = lessonRowsIn(parent, lessons);
            rows->focusRow(0);
            return rows;
        }));
    // The sizes run in growing order: the growth from one size to the next is what the larger
    // list's rows hold, and rebuilds that kept their rows would grow it with the iterations.
    state.counters["rss_mb_after"] = residentMegabytes("VmRSS:");
}

void gameAndTestListRows(benchmark::State& state)
{
    const std::vector<LessonBaseEntity> lessons = lessonsOf(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(window().timeOnScreen([&](QWidget& parent) {
            auto* rows = new GameAndTestLessonRows(lessons, {[](int) {}, [](int) {}}, &parent);
            rows->focusFirstRow();
            return rows;
        }));
}

void focusStepDownTheLessonList(benchmark::State& state)
{
    const std::vector<LessonBaseEntity> lessons = lessonsOf(int(state.range(0)));
    Window& shown = window();
    std::unique_ptr<LessonRowsView> rows(lessonRowsIn(shown.root, lessons));
    shown.column->addWidget(rows.get());
    rows->show();
    rows->focusRow(0);
    QApplication::processEvents();
    int focused = 0;
    for (auto _ : state) {
        focused = (focused + 1) % int(lessons.size());
        rows->focusRow(focused);
        QApplication::processEvents();
        shown.root.repaint();
    }
}

// A stored Marathi course of `count` lessons, in a support folder of the benchmark's own: every
// fifth a test of ten sub-lessons of a test type, the others practice of ten key-acquaintance
// sub-lessons, and a game on every tenth.
void storeCourse(int count)
{
    static QTemporaryDir support;
    qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
    HomeRemoteDatasource& database = HomeRemoteDatasource::instance();
    database.transaction([&] {
        database.lessonTable().deleteWhere({});
        database.subLessonTable().deleteWhere({});
        database.lessonTypeTable().deleteWhere({});
        database.otherMasterGamesTable().deleteWhere({});
        for (const auto& [id, name] : {std::pair{"K", "Key Acquaintance"}, std::pair{"T", "Character TEST"}}) {
            auto type = courseRecord<LessonTypeTableCompanion>();
            type.serverId = QString::fromLatin1(id);
            type.name = QString::fromLatin1(name);
            database.lessonTypeTable().insert(type);
        }
        for (int number = 1; number <= count; ++number) {
            const bool test = number % 5 == 0;
            auto lesson = courseRecord<LessonTableCompanion>();
            const QString lessonId = QStringLiteral("L%1").arg(number);
            lesson.serverId = lessonId;
            lesson.number = number;
            lesson.practiceOnly = !test;
            database.lessonTable().insert(lesson);
            for (int position = 1; position <= subLessonsPerLesson; ++position) {
                auto subLesson = courseRecord<SubLessonTableCompanion>();
                subLesson.serverId = QStringLiteral("S%1_%2").arg(number).arg(position);
                subLesson.lessonId = lessonId;
                subLesson.lessonTypeId = QString::fromLatin1(test ? "T" : "K");
                subLesson.number = position;
                database.subLessonTable().insert(subLesson);
            }
            if (number % 10 == 0) {
                auto game = courseRecord<OtherMasterGamesTableCompanion>();
                game.serverId = QStringLiteral("G%1").arg(number);
                game.number = QString::number(number);
                database.otherMasterGamesTable().insert(game);
            }
        }
    });
}

void gameAndTestListQuery(benchmark::State& state)
{
    window();
    const int count = int(state.range(1));
    static int stored = 0;
    if (stored != count) {
        storeCourse(count);
        stored = count;
    }
    const auto category = state.range(0) == 0 ? LessonListCategory::test : LessonListCategory::games;
    std::size_t shown = 0;
    for (auto _ : state)
        shown = HomeRemoteDatasource::instance().fetchLessonDataFromLocalDb(QStringLiteral("MR"), category).size();
    state.counters["lessons_listed"] = double(shown);
}

void listSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100);
    if (largeCoursesAsked())
        benchmark->Arg(1000)->Arg(10000);
}
BENCHMARK(lessonListRows)->Apply(listSizes)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(gameAndTestListRows)->Apply(listSizes)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(focusStepDownTheLessonList)->Apply(listSizes)->Unit(benchmark::kMicrosecond);

void querySizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"games", "lessons"});
    for (const int lessons : largeCoursesAsked() ? std::vector{100, 1000, 10000} : std::vector{100})
        benchmark->Args({0, lessons})->Args({1, lessons});
}
BENCHMARK(gameAndTestListQuery)->Apply(querySizes)->Unit(benchmark::kMillisecond);

}  // namespace
