// Core never includes home: where core needs home it declares an interface that home
// implements and registers at start.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The test scans source files on disk, so it needs the source root from the environment. An empty
// value would make it scan /app/core from the filesystem root.
TEST(LayerDependency, NoFileUnderCoreIncludesAHomeHeader)
{
    const QString sourceDir = qEnvironmentVariable("TAVRINEX_SOURCE_DIR");
    ASSERT_FALSE(sourceDir.isEmpty()) << "TAVRINEX_SOURCE_DIR is not set";
    // The pattern catches an include line whose path, after any number of ../ steps, starts with
    // home/. Both #include "home/x.h" and # include <../../home/x.h> match, but "core/home/x.h"
    // does not.
    const QRegularExpression homeInclude(QStringLiteral(R"(^\s*#\s*include\s*["<](\.\./)*home/)"));

    int scanned = 0;
    QStringList offenders;
    QDirIterator files(sourceDir + QStringLiteral("/app/core"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++scanned;
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNumber;
            if (homeInclude.match(line).hasMatch())
                offenders << QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(lineNumber).arg(line.trimmed());
        }
    }
    // A wrong directory would scan nothing and so pass with no offenders. Requiring more than 100
    // files turns that case into a failure.
    EXPECT_GT(scanned, 100) << "the core folder was not found under " << sourceDir.toStdString();
    // Each offender is reported as file:line: text, one per line.
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

}  // namespace
