/*
 * Writes test archives with libzip, then optionally rewrites headers so that an entry declares an
 * uncompressed size other than its true one. The header rewrite reads the finished file whole and
 * finds the end-of-central-directory record. It walks every central directory record, and for each
 * entry with a declaredSize it overwrites the size in both the central record and the local
 * header. The file is then written back at the same length.
 */
#include "support/zip_archive_writer.h"

#include <QFile>

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>

namespace tavrinex::testing {
namespace {

// Builds the value from its highest byte down; bytes 0x34 0x12 with width 2 give 0x1234.
std::uint32_t readLittleEndian(const QByteArray& bytes, qsizetype at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// Always writes four bytes, the width of the size fields it patches.
void writeLittleEndian(QByteArray& bytes, qsizetype at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// Sets the uncompressed size of an entry in its central directory record and its local header.
void patchDeclaredSizes(const QString& path, const std::vector<ZipEntry>& entries)
{
    // Archives with no declared size are left untouched, with no second pass over the file.
    if (std::none_of(entries.begin(), entries.end(), [](const ZipEntry& entry) { return entry.declaredSize.has_value(); }))
        return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Searched from the end, since the same four bytes could occur earlier inside stored content.
    const qsizetype end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    ASSERT_GE(end, 0);
    // The start of the central directory is at offset 16 of the end record, and the entry count is
    // at offset 10.
    qsizetype record = readLittleEndian(bytes, end + 16, 4);
    for (std::uint32_t count = readLittleEndian(bytes, end + 10, 2); count > 0; --count) {
        ASSERT_EQ(bytes.mid(record, 4), QByteArray("PK\x01\x02", 4));
        const std::uint32_t nameLength = readLittleEndian(bytes, record + 28, 2);
        const std::string name = bytes.mid(record + 46, nameLength).toStdString();
        for (const ZipEntry& entry : entries) {
            if (entry.name != name || !entry.declaredSize)
                continue;
            // Offset 42 of the central record gives where the entry's local header starts.
            const qsizetype local = readLittleEndian(bytes, record + 42, 4);
            ASSERT_EQ(bytes.mid(local, 4), QByteArray("PK\x03\x04", 4));
            writeLittleEndian(bytes, record + 24, *entry.declaredSize);
            writeLittleEndian(bytes, local + 22, *entry.declaredSize);
        }
        // Each central record is 46 fixed bytes plus its name, extra field and comment; a
        // five-byte name with no extra field or comment moves on 51 bytes.
        record += 46 + nameLength + readLittleEndian(bytes, record + 30, 2) + readLittleEndian(bytes, record + 32, 2);
    }
    // Only existing bytes are overwritten, so the file keeps its length and needs no truncation.
    ASSERT_TRUE(file.seek(0) && file.write(bytes) == bytes.size());
}

}  // namespace

void writeZipArchive(const QString& path, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    // Truncating replaces any archive a previous test left at the path.
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << "libzip error " << error;
    for (const ZipEntry& entry : entries) {
        zip_int64_t index = -1;
        if (entry.kind == ZipEntry::Kind::Folder) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The buffer lives in `entries` until zip_close reads it.
            zip_source_t* source = zip_source_buffer(archive, entry.content.constData(),
                                                     zip_uint64_t(entry.content.size()), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            // The source is freed here only on failure; on success the archive owns it.
            if (index < 0)
                zip_source_free(source);
        }
        ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
        if (entry.kind == ZipEntry::Kind::SymbolicLink) {
            // The Unix file mode of a symbolic link with full permissions; shifted into the high
            // 16 bits of the external attributes, where Unix modes are stored.
            constexpr zip_uint32_t linkMode = 0120777;
            ASSERT_EQ(zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, linkMode << 16), 0);
        }
    }
    // Headers exist only once the archive is closed, so the size patch must come after this.
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
    patchDeclaredSizes(path, entries);
}

}  // namespace tavrinex::testing
