/*
 * Checks that removeKilledSyncLeftovers, given the support folder, deletes the ".replaced-*"
 * folders left inside course data folders and the "tavrinex-answer-*" files in the temporary
 * folder. Lesson recordings, downloaded archives, settings and other programs' temporary files
 * must stay. TemporaryFolder points TMPDIR at a fresh folder for the test's length, and a BodyFile
 * still held by the running process must survive the sweep.
 */
#include "core/util/content/killed_sync_leftovers.h"

#include "core/util/http/body_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

// Creates any missing parent folders, then writes a short fixed content. An ASSERT failure here
// returns only from this helper, not from the test that calls it.
void writeFile(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("recording");
}

// The temporary folder of the process, for as long as it lives.
class TemporaryFolder {
public:
    // Keeps the earlier TMPDIR value so the destructor can put it back.
    explicit TemporaryFolder(const QString& path) : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", path.toUtf8()); }
    ~TemporaryFolder() { qputenv("TMPDIR", previous_); }
    // Copying is deleted so that no two objects restore the same saved value.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    QByteArray previous_;
};

TEST(KilledSyncLeftovers, SetAsideRecordingsAndAnswersNoRunningCopyUsesGoTheRestStays)
{
    QTemporaryDir support;
    QTemporaryDir temporary;
    // Declared after both QTemporaryDir objects, so it is destroyed first and TMPDIR is restored
    // before those folders are removed.
    const TemporaryFolder temporaryFolder(temporary.path());
    const QString course = support.filePath("Tavrin/TavrinContent/(HI)/Tavrin-Data(HI)");
    const QStringList kept = {course + "/hindi/lesson1/1.mp3", support.filePath("Tavrin/HI/Tavrin-Data(HI).zip"),
                              support.filePath("preferences.ini"), temporary.filePath("another-program-file")};
    const QStringList removed = {course + "/.replaced-a1b2c3/0", course + "/.replaced-a1b2c3/1",
                                 support.filePath("Tavrin/TavrinContent/(EN)/Tavrin-Data(EN)/.replaced-x9y8z7/0"),
                                 temporary.filePath("tavrinex-answer-Q1w2E3")};
    for (const QString& path : kept + removed)
        writeFile(path);
    // Created after TMPDIR was changed and held over the sweep, this body file stands for a
    // leftover the running copy still uses; the last check requires its file to remain.
    const std::shared_ptr<BodyFile> inUse = BodyFile::create();
    inUse->append("{}", 2);

    removeKilledSyncLeftovers(support.path());

    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : removed)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    // The emptied ".replaced-a1b2c3" folder itself must be gone as well, not just the files in it.
    EXPECT_FALSE(QFileInfo::exists(course + "/.replaced-a1b2c3"));
    EXPECT_TRUE(std::filesystem::exists(inUse->path()));
}

}  // namespace
