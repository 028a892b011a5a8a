#pragma once

// The scaled course (scaled_course_server.h) served by the fake server program, a process of its
// own, so that only the program's side counts in a benchmark's time and memory. The benchmark's
// CMake target names the program (TAVRINEX_FAKE_SERVER_PROGRAM).
#include "scaled_course_server.h"
#include "core/util/content/lessons_document_byte_limit.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tavrinex::bench {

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

    const std::string& baseUrl() const { return server_.baseUrl(); }
    // The program's support folder, where its database is.
    QString supportFolder() const { return support_.folder.path(); }

private:
    SupportFolder support_;
    QTemporaryDir courseRoot_;
    CourseServerProcess server_{scaledCourseFolder(courseRoot_, 10)};
};

}  // namespace tavrinex::bench
