/*
 * Tests extractZipArchive, which unpacks an archive into a folder, creating nested folders,
 * replacing same-named files and leaving every other file alone. Entry names that resolve outside
 * the folder, and symbolic link entries, leave nothing behind, while a path through a link already
 * in the folder makes it throw. Declared sizes over the byte bound, an entry longer than its
 * declared size, too little free space or a failed write also throw and leave the folder exactly
 * as it was. The fixture keeps the archive at the top of a sandbox with the target folder below
 * it, and compares whole snapshots of the sandbox around each call.
 */
#include "core/util/content/zip_extraction.h"
#include "support/qstring_printer.h"
#include "support/thrown_message.h"
#include "support/zip_archive_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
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

    // A missing file reads as "<missing>", so it can never equal an expected content, not even an
    // empty one.
    QByteArray read(const QString& relative) const
    {
        QFile file(QDir(folder()).filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Every file and folder of the sandbox, relative to it, the archive left out.
    QStringList sandboxContents() const
    {
        QStringList paths;
        // Hidden and System are included so dot-named or special entries left by an extraction are
        // seen too; Subdirectories walks the whole tree.
        QDirIterator it(sandbox.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(sandbox.path()).relativeFilePath(it.next());
            if (path != u"archive.zip")
                paths << path;
        }
        // Sorted so the comparison does not depend on the order the iterator visits entries.
        paths.sort();
        return paths;
    }

    // Every file of the sandbox with its content, and every folder, the archive left out.
    QMap<QString, QByteArray> sandboxData() const
    {
        QMap<QString, QByteArray> data;
        for (const QString& path : sandboxContents()) {
            QFile file(sandbox.filePath(path));
            // Folders map to "<folder>", so a snapshot records both which folders exist and every
            // file's bytes; a file that cannot be opened gets its own marker.
            data[path] = QFileInfo(file).isDir() ? "<folder>" : file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
        }
        return data;
    }

    void writeFile(const QString& relative, const QByteArray& content) const
    {
        const QString path = QDir(folder()).filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // The write must take every byte, so a short write fails the test at once.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }

    // Bytes that do not compress.
    static QByteArray noise(qsizetype size)
    {
        // Left uninitialized because the loop overwrites every byte.
        QByteArray bytes(size, Qt::Uninitialized);
        // A fixed seed gives the same bytes on every run.
        quint32 state = 12345;
        for (char& byte : bytes) {
            // Unsigned arithmetic wraps modulo 2^32, and each byte is the state's top eight bits.
            state = state * 1664525u + 1013904223u;
            byte = char(state >> 24);
        }
        return bytes;
    }

    QTemporaryDir sandbox;
};

TEST_F(ZipExtractionTest, CreatesNestedFoldersAndReplacesFilesButKeepsOthers)
{
    // "kept.wav" is not in the archive and must survive; "one.wav" is longer than its new content,
    // so reading back exactly "new" shows the old file was truncated rather than overwritten at
    // its start.
    ASSERT_TRUE(QDir().mkpath(folder() + "/lessons"));
    QFile kept(folder() + "/lessons/kept.wav");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write("mine") == 4);
    kept.close();
    QFile old(folder() + "/lessons/one.wav");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("an older and longer recording") > 0);
    old.close();
    // The entries are a plain file, a folder entry ending in a slash, a backslash-separated path,
    // and a path whose "." and ".." segments resolve to "a/three.wav".
    writeZipArchive(archive(), {{"lessons/one.wav", "new"},
                                {"tasks/audios/", {}, Kind::Folder},
                                {"sub_tasks\\audios\\two.wav", "two"},
                                {"a/./b/../three.wav", "three"}});

    // A second round over the first round's output must give the same result.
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
    // Every entry but the last tries to land outside: parent references with either separator, an
    // absolute sandbox path, a root path, both drive-letter forms, a network share, a ".. "
    // segment with a trailing blank, and a symbolic link whose target climbs out.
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

    // No exception is expected here: the escaping entries are passed over and the last one is
    // still written.
    extractZipArchive(archive(), folder());

    // Only "inside.wav" and its two folders appear; the archive itself is left out by
    // sandboxContents.
    EXPECT_EQ(sandboxContents(), QStringList({"content", "content/course", "content/course/inside.wav"}));
    // The root-path entry is checked at the real filesystem root, since it would not land in the
    // sandbox.
    EXPECT_FALSE(QFile::exists("/abs.wav"));
}

TEST_F(ZipExtractionTest, ALinkAlreadyInTheFolderIsNotFollowedOutside)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QDir().mkpath(sandbox.filePath("elsewhere")));
    // "linked" inside the target folder points at "elsewhere", a folder outside it in the sandbox.
    ASSERT_TRUE(QFile::link(sandbox.filePath("elsewhere"), folder() + "/linked"));
    writeZipArchive(archive(), {{"linked/x.wav", "escaped"}});

    // Writing through the link is refused with an exception, and the check after it requires that
    // nothing reached "elsewhere".
    EXPECT_TRUE(thrownMessage([&] { extractZipArchive(archive(), folder()); }).has_value());
    EXPECT_TRUE(QDir(sandbox.filePath("elsewhere")).isEmpty());
}

TEST_F(ZipExtractionTest, EntriesDeclaringMoreThanTheBoundAreRefusedBeforeAnythingIsWritten)
{
    // In the first case the two 600-byte entries total 1200, over the bound of 1000.
    const struct {
        const char* name;
        std::vector<ZipEntry> entries;
        qint64 byteLimit;
    } cases[] = {
        {"two entries", {{"first.wav", QByteArray(600, 'a')}, {"second.wav", QByteArray(600, 'b')}}, 1000},
        // About 20 KB that say they unpack to 64 MiB: the declared size counts, not what is read.
        {"one crafted entry", {{"first.wav", noise(20 * 1024), Kind::File, 64u << 20}}, 1 << 20},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        writeZipArchive(archive(), refusal.entries);
        // Both archives stay under 22 KB, since the 20 KB of noise does not compress, so the
        // refusal comes from the declared sizes and not from the archive's size.
        EXPECT_LT(QFileInfo(archive()).size(), 22 * 1024);

        EXPECT_EQ(thrownMessage([&] { extractZipArchive(archive(), folder(), refusal.byteLimit); }),
                  QString("The archive unpacks to more than %1 bytes").arg(refusal.byteLimit));
        // Not even the target folder may have been created.
        EXPECT_TRUE(sandboxContents().isEmpty());
    }
}

TEST_F(ZipExtractionTest, ARefusedExtractionLeavesTheFolderAsItWas)
{
    writeFile("lessons/one.wav", "old");
    writeFile("lessons/kept.wav", "mine");
    // An existing folder "lessons/sub" makes the file entry of that name fail to write.
    ASSERT_TRUE(QDir().mkpath(folder() + "/lessons/sub"));
    // A replaced file, new folders, and the same name written twice before the refusal.
    const std::vector<ZipEntry> accepted = {
        {"lessons/one.wav", "new"}, {"fresh/deep/two.wav", "two"}, {"lessons/./one.wav", "newer"}};
    // Appends one failing entry after the accepted ones, so the refused archive holds entries that
    // could have been written before the failure; the folder must still match the snapshot.
    const auto with = [&](ZipEntry last) {
        std::vector<ZipEntry> entries = accepted;
        entries.push_back(std::move(last));
        return entries;
    };
    // 2^40 free bytes, so free space limits none of the cases that give this figure.
    const qint64 plenty = qint64(1) << 40;
    // In the free-space case the accepted entries total 3 + 3 + 5 = 11 bytes against 10 reported
    // free.
    const struct {
        const char* name;
        std::vector<ZipEntry> entries;
        qint64 byteLimit;
        qint64 freeBytes;
        QString message;
    } cases[] = {
        {"declared total over the bound", with({"big.wav", noise(20 * 1024), Kind::File, 64u << 20}), 1 << 20, plenty,
         "The archive unpacks to more than 1048576 bytes"},
        {"entry over its declared size", with({"over.wav", QByteArray(100'000, 'z'), Kind::File, 1000}), 1 << 20, plenty,
         "The archive entry over.wav unpacks to more than its declared 1000 bytes"},
        {"no room on the disk", accepted, 1 << 20, 10,
         "Not enough free space for the archive: it unpacks to 11 bytes and 10 are free"},
        {"a file where a folder is", with({"lessons/sub", "x"}), 1 << 20, plenty,
         "Cannot write the file " + folder() + "/lessons/sub: "},
    };
    // Taken once; every refusal is compared with this same snapshot.
    const QMap<QString, QByteArray> before = sandboxData();
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        ASSERT_NO_FATAL_FAILURE(writeZipArchive(archive(), refusal.entries));
        // Stands in for the disk query: it ignores the path and reports the case's figure.
        const auto freeSpace = [&](const QString&) { return refusal.freeBytes; };

        const std::optional<QString> message =
            thrownMessage([&] { extractZipArchive(archive(), folder(), refusal.byteLimit, freeSpace); });

        ASSERT_TRUE(message.has_value());
        // Only the start is compared because the write failure's message ends with the system's
        // error text.
        EXPECT_TRUE(message->startsWith(refusal.message)) << message->toStdString();
        EXPECT_EQ(sandboxData(), before);
    }

    // After all refusals the accepted archive unpacks fully; "one.wav" ends as "newer" because the
    // later same-named entry wins, while "kept.wav" and "lessons/sub" are untouched.
    writeZipArchive(archive(), accepted);
    extractZipArchive(archive(), folder());
    QMap<QString, QByteArray> after = before;
    after["content/course/lessons/one.wav"] = "newer";
    after["content/course/fresh"] = after["content/course/fresh/deep"] = "<folder>";
    after["content/course/fresh/deep/two.wav"] = "two";
    EXPECT_EQ(sandboxData(), after);
}

TEST_F(ZipExtractionTest, AnArchiveThatCannotBeReadFailsAndWritesNothing)
{
    QFile notZip(archive());
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly) && notZip.write("not an archive") > 0);
    notZip.close();

    // Both an unreadable file and a missing path must throw and leave the sandbox holding only the
    // archive.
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
    // An archive with no entries neither throws nor creates the target folder.
    extractZipArchive(archive(), folder());
    EXPECT_TRUE(sandboxContents().isEmpty());
}

}  // namespace
}  // namespace tavrinex
