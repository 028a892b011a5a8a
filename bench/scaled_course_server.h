#pragma once

// The sample course scaled to the size of course_size.h, served by a fake server of the
// benchmark's own over loopback, for the benchmarks that run the content sync.
#include "course_size.h"
#include "core/util/http/dio_handler.h"
#include "fake_server/fake_server.h"
#include "fake_server/sample_course_routes.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/home_services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>

namespace tavrinex::bench {

inline const QString course = QStringLiteral("HI");
inline const char* const apiKey = "0123456789abcdef0123456789abcdef";

// Runs the event loop until `done`. A wait past `bound` ends the benchmark with a message naming
// `waitedFor`, so that a step that never comes fails the run instead of hanging it. The default
// bound allows for a 10,000-lesson course's sync, which alone takes several minutes.
inline void runEventsUntil(const std::function<bool()>& done, const char* waitedFor = "what the benchmark waited for",
                           std::chrono::seconds bound = std::chrono::minutes(30))
{
    const QDeadlineTimer deadline(bound);
    // Wakes the wait for what changes off the event loop (a worker's file, a thread's end). The
    // timed processEvents overload would not wait: it spins a core, taken from the work measured.
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "Gave up waiting: %s did not happen in %lld s\n", waitedFor, qint64(bound.count()));
            std::abort();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

// The sample lessons document, its records repeated with ids of their own up to `lessons`
// lessons of the scaled size, written lesson by lesson so that a large course is never held whole.
inline void writeScaledLessons(std::ostream& out, const nlohmann::ordered_json& sample, int lessonTotal)
{
    const auto& lessons = sample["lessons"];
    const auto& subLesson = lessons[0]["sub_lessons"][0];
    const auto& task = subLesson["tasks"][0];
    const auto& subTask = task["sub_tasks"][0];
    out << '{';
    bool firstMember = true;
    for (const auto& [name, value] : sample.items()) {
        out << (firstMember ? "" : ",") << nlohmann::ordered_json(name).dump() << ':';
        firstMember = false;
        if (name != "lessons") {
            out << value.dump();
            continue;
        }
        out << '[';
        qint64 id = 1;
        for (int l = 0; l < lessonTotal; ++l) {
            auto lesson = lessons[std::size_t(l) % lessons.size()];
            lesson["id"] = id++;
            lesson["number"] = l + 1;
            lesson["sub_lessons"] = nlohmann::ordered_json::array();
            for (int s = 0; s < subLessonsPerLesson; ++s) {
                auto newSubLesson = subLesson;
                newSubLesson["id"] = id++;
                newSubLesson["lesson_id"] = lesson["id"];
                newSubLesson["tasks"] = nlohmann::ordered_json::array();
                for (int t = 0; t < tasksPerSubLesson; ++t) {
                    auto newTask = task;
                    newTask["id"] = id++;
                    newTask["sub_lesson_id"] = newSubLesson["id"];
                    newTask["sub_tasks"] = nlohmann::ordered_json::array();
                    for (int k = 0; k < subTasksPerTask; ++k) {
                        auto newSubTask = subTask;
                        newSubTask["id"] = id++;
                        newSubTask["task_id"] = newTask["id"];
                        newTask["sub_tasks"].push_back(std::move(newSubTask));
                    }
                    newSubLesson["tasks"].push_back(std::move(newTask));
                }
                lesson["sub_lessons"].push_back(std::move(newSubLesson));
            }
            out << (l == 0 ? "" : ",") << lesson.dump();
        }
        out << ']';
    }
    out << '}';
}

// Writes the sample lessons document scaled to `lessons` lessons at `path`, replacing what is there.
inline void writeScaledLessonsFile(const QString& path, int lessons)
{
    QFile sample(QString::fromStdString(fake::sampleCourseFolder()) + "/HI/lessons.json");
    if (!sample.open(QIODevice::ReadOnly))
        std::abort();
    std::ofstream out(path.toStdString(), std::ios::trunc);
    writeScaledLessons(out, nlohmann::ordered_json::parse(sample.readAll().toStdString()), lessons);
    if (!out.flush())
        std::abort();
}

// A course folder for the fake server: the lessons scaled to `lessons` lessons, the sample's
// configuration and its archive.
inline QString scaledCourseFolder(QTemporaryDir& root, int lessons = lessonCount)
{
    const QString sample = QString::fromStdString(fake::sampleCourseFolder()) + "/HI/";
    const QString target = root.filePath("HI/");
    QDir().mkpath(target);
    writeScaledLessonsFile(target + "lessons.json", lessons);
    if (!QFile::copy(sample + "other_master.json", target + "other_master.json") ||
        !QFile::copy(sample + "Tavrin-Data(HI).zip", target + "Tavrin-Data(HI).zip"))
        std::abort();
    return root.path();
}

// The shared HTTP client calls the server at that address, home's services are registered and
// the scaled course is stored as the chosen one. Once per process, after the support folder is set.
inline void useCourseServer(const std::string& baseUrl)
{
    DioHandler::shared().initialize({QUrl(QString::fromStdString(baseUrl)), QString(apiKey)});
    registerHomeServices();
    LocalSfStorage().changeCourseLanguage(course);
}

// A support folder of its own, the scaled course on a fake server that the shared HTTP client
// calls, home's services registered and the course stored as the chosen one. Once per process.
class ScaledCourseServer {
public:
    ScaledCourseServer()
    {
        qputenv("TAVRINEX_SUPPORT_DIR", support_.path().toUtf8());
        fake::addSampleCourseRoutes(server_, scaledCourseFolder(courseRoot_).toStdString());
        useCourseServer(server_.baseUrl());
    }

    // The served lessons document: the sample's own, or the sample scaled to `lessons` lessons.
    void serveSampleLessons()
    {
        const QString served = courseRoot_.filePath("HI/lessons.json");
        if (!QFile::remove(served) ||
            !QFile::copy(QString::fromStdString(fake::sampleCourseFolder()) + "/HI/lessons.json", served))
            std::abort();
    }
    void serveScaledLessons(int lessons) { writeScaledLessonsFile(courseRoot_.filePath("HI/lessons.json"), lessons); }

private:
    QTemporaryDir support_;
    QTemporaryDir courseRoot_;
    fake::FakeServer server_{apiKey};
};

}  // namespace tavrinex::bench
