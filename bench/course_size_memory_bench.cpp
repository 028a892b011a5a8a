// The lesson list's content sync of the sample course scaled to 10 and 100 lessons (x 10
// sub-lessons x 5 tasks x 10 sub-tasks), and to 1,000 lessons with TAVRINEX_BENCH_1000_LESSONS=1
// (its sync alone takes about half a minute) and 10,000 with TAVRINEX_BENCH_10000_LESSONS=1 (about
// five minutes, and its lessons document is above the program's default bound, which is raised
// for it), in one run so that the growth shows side by side. The fake server runs as a process of
// its own, so only the program's side counts. For each size: the time from choosing the course to
// the ready list (the benchmark's time), this process's resident memory before it ("before_mb"),
// at its peak during the sync and at the ready list ("sync_peak_mb", "sync_final_mb"), then at its
// peak while the stored course is chosen again and after ("open_peak_mb", "open_final_mb"), then
// at its peak while the lesson list's rows are shown and the course's first lesson starts as the
// learner starts it from there, through the program's screens and audio (lesson_run_rig.h), and
// while that lesson runs over the list, its opening instruction under way and its first task
// waiting for keys ("lesson_peak_mb", "lesson_mb"). The lesson's welcome screen plays its
// recordings in real time, a few seconds for each size. The sizes run in growing order in one
// process.
#include "lesson_list_sync_rig.h"
#include "lesson_run_rig.h"
#include "resident_memory.h"

#include "core/util/content/lessons_document_byte_limit.h"

#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

// The peak starts again from the resident memory of now.
void resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
}

// The fake server program over a course folder, until destroyed.
class CourseServerProcess {
public:
    explicit CourseServerProcess(const QString& courseFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVRINEX_API_KEY"), QString::fromLatin1(apiKey));
        environment.insert(QStringLiteral("TAVRINEX_SAMPLE_COURSE_DIR"), courseFolder);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(TAVRINEX_FAKE_SERVER_PROGRAM), {});
        const QByteArray prefix = "Fake server listening on ";
        QByteArray line;
        while (!line.startsWith(prefix)) {
            if (!process_.canReadLine() && !process_.waitForReadyRead(30'000))
                std::abort();
            if (process_.canReadLine())
                line = process_.readLine();
        }
        baseUrl_ = line.mid(prefix.size()).split(' ').front().toStdString();
    }

    ~CourseServerProcess()
    {
        process_.terminate();
        process_.waitForFinished();
    }

    const std::string& baseUrl() const { return baseUrl_; }

private:
    QProcess process_;
    std::string baseUrl_;
};

// A support folder of its own, named to the program before anything opens it.
struct SupportFolder {
    SupportFolder() { qputenv("TAVRINEX_SUPPORT_DIR", folder.path().toUtf8()); }
    QTemporaryDir folder;
};

// The scaled course on the fake server program, whose lessons document each size rewrites.
class ServedCourse {
public:
    ServedCourse() { useCourseServer(server_.baseUrl()); }

    void serve(int lessons)
    {
        const QString document = courseRoot_.filePath(QStringLiteral("HI/lessons.json"));
        writeScaledLessonsFile(document, lessons);
        // The largest course's document is beyond the program's default bound for a lessons
        // document: raised to it, as a learner's setting would.
        const qint64 bound = std::max(QFileInfo(document).size(), defaultLessonsDocumentByteLimit);
        qputenv("TAVRINEX_MAX_LESSONS_DOCUMENT_BYTES", QByteArray::number(bound));
    }

private:
    SupportFolder support_;
    QTemporaryDir courseRoot_;
    CourseServerProcess server_{scaledCourseFolder(courseRoot_, 10)};
};

struct Rig {
    ServedCourse course;
    SyncRig sync;
    // Kept to the process's end with the application: its window, destroyed among the other
    // statics at exit, took Qt's input devices down after their owner.
    LessonRunRig& lesson = *new LessonRunRig;
};

Rig& rig()
{
    static int argc = 1;
    static char name[] = "course_size_memory_bench";
    static char* argv[] = {name, nullptr};
    chooseHeadlessDevices();
    static auto* application = new QApplication(argc, argv);
    (void)application;
    static Rig made;
    return made;
}

void chooseCourse(LessonListContentSync& sync) { sync.selectModeForDownloadingLessonData(course); }

void courseSync(benchmark::State& state)
{
    Rig& made = rig();
    made.course.serve(int(state.range(0)));
    for (auto _ : state) {
        made.sync.forgetCourse();
        state.counters["before_mb"] = residentMegabytes("VmRSS:");
        resetPeak();
        state.SetIterationTime(made.sync.timeToReady(chooseCourse));
        state.counters["sync_peak_mb"] = residentMegabytes("VmHWM:");
        state.counters["sync_final_mb"] = residentMegabytes("VmRSS:");
        resetPeak();
        made.sync.timeToReady(chooseCourse);
        state.counters["open_peak_mb"] = residentMegabytes("VmHWM:");
        state.counters["open_final_mb"] = residentMegabytes("VmRSS:");
        resetPeak();
        made.lesson.startFirstLesson(made.sync.lessons());
        state.counters["lesson_peak_mb"] = residentMegabytes("VmHWM:");
        state.counters["lesson_mb"] = residentMegabytes("VmRSS:");
        made.lesson.leaveLesson();
    }
}

void courseSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10)->Arg(100);
    if (largeCoursesAsked())
        benchmark->Arg(1000);
    // Several minutes and gigabytes of disk more: TAVRINEX_BENCH_10000_LESSONS=1.
    if (const char* largest = std::getenv("TAVRINEX_BENCH_10000_LESSONS"); largest && std::string(largest) == "1")
        benchmark->Arg(10000);
}
BENCHMARK(courseSync)->Apply(courseSizes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
