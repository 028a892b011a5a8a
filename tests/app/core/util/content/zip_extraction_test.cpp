#include "core/util/content/zip_extraction.h"
#include "support/qstring_printer.h"
#include "support/thrown_message.h"
#include "support/zip_archive_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using testing::thrownMessage;
using testing::writeZipArchive;
using testing::ZipEntry;
using Kind = ZipEntry::Kind;

// A sandbox holding the archive and, below it, the extraction folder "content/course".
class ZipExtractionTest : public ::testing::Test {
protected:
    QString archive() const { return sandbox.filePath("archive.zip"); }
    QString folder() const { return sandbox.filePath("content/course"); }

    QByteArray read(const QString& relative) const
    {
        QFile file(QDir(folder()).filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Every file and folder of the sandbox, relative to it, the archive left out.
    QStringList sandboxContents() const
    {
        QStringList paths;
        QDirIterator it(sandbox.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(sandbox.path()).relativeFilePath(it.next());
            if (path != u"archive.zip")
                paths << path;
        }
        paths.sort();
        return paths;
    }

    QTemporaryDir sandbox;
};

TEST_F(ZipExtractionTest, CreatesNestedFoldersAndReplacesFilesButKeepsOthers)
{
    ASSERT_TRUE(QDir().mkpath(folder() + "/lessons"));
    QFile kept(folder() + "/lessons/kept.wav");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write("mine") == 4);
    kept.close();
    QFile old(folder() + "/lessons/one.wav");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("an older and longer recording") > 0);
    old.close();
    writeZipArchive(archive(), {{"lessons/one.wav", "new"},
                                {"tasks/audios/", {}, Kind::Folder},
                                {"sub_tasks\\audios\\two.wav", "two"},
                                {"a/./b/../three.wav", "three"}});

    for (int round = 0; round < 2; ++round) {
        extractZipArchive(archive(), folder());
        EXPECT_EQ(read("lessons/one.wav"), "new");
        EXPECT_EQ(read("lessons/kept.wav"), "mine");
        EXPECT_EQ(read("sub_tasks/audios/two.wav"), "two");
        EXPECT_EQ(read("a/three.wav"), "three");
        EXPECT_TRUE(QFileInfo(folder() + "/tasks/audios").isDir());
    }
}

TEST_F(ZipExtractionTest, NothingLandsOutsideTheFolder)
{
    const std::string absolute = sandbox.filePath("absolute.wav").toStdString();
    writeZipArchive(archive(), {{"../x.wav", "up"},
                                {"..\\y.wav", "up"},
                                {"a/../../z.wav", "up"},
                                {"a\\..\\..\\..\\w.wav", "up"},
                                {absolute, "absolute"},
                                {"/abs.wav", "absolute"},
                                {"C:\\x.wav", "drive"},
                                {"C:x.wav", "drive"},
                                {"\\\\server\\share\\x.wav", "share"},
                                {".. /v.wav", "trailing blank"},
                                {"link", "../../outside.wav", Kind::SymbolicLink},
                                {"inside.wav", "fine"}});

    extractZipArchive(archive(), folder());

    EXPECT_EQ(sandboxContents(), QStringList({"content", "content/course", "content/course/inside.wav"}));
    EXPECT_FALSE(QFile::exists("/abs.wav"));
}

TEST_F(ZipExtractionTest, ALinkAlreadyInTheFolderIsNotFollowedOutside)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QDir().mkpath(sandbox.filePath("elsewhere")));
    ASSERT_TRUE(QFile::link(sandbox.filePath("elsewhere"), folder() + "/linked"));
    writeZipArchive(archive(), {{"linked/x.wav", "escaped"}});

    EXPECT_TRUE(thrownMessage([&] { extractZipArchive(archive(), folder()); }).has_value());
    EXPECT_TRUE(QDir(sandbox.filePath("elsewhere")).isEmpty());
}

TEST_F(ZipExtractionTest, StopsOnceTheEntriesExceedTheBound)
{
    writeZipArchive(archive(), {{"first.wav", QByteArray(600, 'a')}, {"second.wav", QByteArray(600, 'b')}});

    EXPECT_EQ(thrownMessage([&] { extractZipArchive(archive(), folder(), 1000); }),
              "The archive unpacks to more than 1000 bytes");
    EXPECT_EQ(read("first.wav"), QByteArray(600, 'a'));
    EXPECT_LT(QFileInfo(folder() + "/second.wav").size(), 600);
}

TEST_F(ZipExtractionTest, AnArchiveThatCannotBeReadFailsAndWritesNothing)
{
    QFile notZip(archive());
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly) && notZip.write("not an archive") > 0);
    notZip.close();

    for (const QString& path : {archive(), sandbox.filePath("missing.zip")}) {
        EXPECT_TRUE(thrownMessage([&] { extractZipArchive(path, folder()); }).has_value()) << path.toStdString();
        EXPECT_TRUE(sandboxContents().isEmpty());
    }
}

TEST_F(ZipExtractionTest, AnEmptyArchiveWritesNothing)
{
    // libzip writes no file for an archive without entries: the end record alone, 22 bytes.
    QFile empty(archive());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    empty.close();
    extractZipArchive(archive(), folder());
    EXPECT_TRUE(sandboxContents().isEmpty());
}

}  // namespace
}  // namespace tavrinex
