/*
 * Unpacks a zip archive into a folder in two phases. First, plan walks every entry, drops those
 * that are links or would land outside the folder, and adds up their declared sizes against the
 * byte limit. Then, after a free-space check, each planned entry is written in the archive's
 * order. All writes go through an ExtractionJournal, so any AppError thrown part way unwinds and
 * puts the folder back; only keep, after the last entry, makes the changes stay. Each file is also
 * checked against its declared size while it streams, so an entry that unpacks to more than it
 * declared is stopped.
 */
#include "core/util/content/zip_extraction.h"

#include "core/util/content/extraction_journal.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {
namespace {

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryHandle = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Turns a libzip error code, as zip_open reports it, into libzip's message text.
QString errorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

ArchiveHandle openArchive(const QString& path)
{
    int code = 0;
    // libzip takes UTF-8 file names on Windows too.
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &code);
    if (archive == nullptr)
        throw AppError(QStringLiteral("Cannot open the archive %1: %2").arg(path, errorText(code)));
    // zip_discard closes the archive without writing anything back, which suits a read-only open.
    return ArchiveHandle(archive, &zip_discard);
}

bool isSymbolicLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // An entry whose attributes cannot be read is treated as not being a link.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // The Unix file mode sits in the upper 16 bits of the external attributes; these octal values
    // are the standard file-type mask and the symbolic-link type.
    constexpr zip_uint32_t typeMask = 0170000, linkType = 0120000;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & typeMask) == linkType;
}

// Windows drops trailing dots and blanks from a name, so ".. " would climb too.
bool isOnlyDotsAndBlanks(const QString& part)
{
    for (const QChar c : part)
        if (c != u'.' && c != u' ')
            return false;
    return true;
}

// The entry's path below the folder, "/"-separated ("" for the folder itself), or none when it
// would land outside: absolute, a drive or stream (any ":"), a share, or above the folder.
std::optional<QString> pathInsideFolder(QString name)
{
    // Backslashes count as separators too, so "a\..\..\b" is caught.
    name.replace(u'\\', u'/');
    if (name.startsWith(u'/'))
        return std::nullopt;
    QStringList kept;
    // Example: "a/./b/../c" keeps a, then b, drops b at "..", then keeps c, giving "a/c"; "../x"
    // finds nothing kept at ".." and is refused.
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (kept.isEmpty())
                return std::nullopt;
            kept.removeLast();
            continue;
        }
        // Also refuses "...", " " and ". ." (which Windows would trim to a climb), since "." and
        // ".." were handled above.
        if (part.contains(u':') || isOnlyDotsAndBlanks(part))
            return std::nullopt;
        kept << part;
    }
    return kept.join(u'/');
}

// One archive entry to extract, known safe, with the size it declares.
struct PlannedEntry {
    zip_uint64_t index;
    QString name;
    // The folder, a "/", then the path inside the folder.
    QString target;
    bool isFolder;
    // Zero for a folder.
    zip_uint64_t declaredSize;
};

struct ExtractionPlan {
    std::vector<PlannedEntry> entries;
    // The sum of declaredSize over all entries; plan keeps it at or below the bound.
    quint64 declaredTotal = 0;
};

zip_uint64_t declaredSize(zip_t* archive, zip_uint64_t index, const QString& name)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry whose unpacked size is unknown is refused, since its bytes could not be counted
    // against the bound.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        throw AppError(QStringLiteral("Cannot read the archive entry %1: %2").arg(name, QString::fromUtf8(zip_strerror(archive))));
    return stat.size;
}

// One extraction: the archive, the cleaned folder and the journal. root_ stays empty until the
// first entry creates the folder.
class Extraction {
public:
    // QDir::cleanPath gives forward slashes and no trailing separator, the form that the targets
    // and the root comparison rely on.
    Extraction(zip_t* archive, const QString& folder) : archive_(archive), folder_(QDir::cleanPath(folder)), journal_(folder_)
    {
    }

    // The entries to extract, in the archive's order, and the bytes they declare in all; an
    // archive declaring more than the bound is refused here, before anything is written.
    ExtractionPlan plan(qint64 byteLimit) const
    {
        // A negative limit becomes 0, so any entry that holds bytes is refused.
        const quint64 bound = quint64(std::max<qint64>(byteLimit, 0));
        ExtractionPlan plan;
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        // A negative count, which is an error from libzip, is read as no entries.
        for (zip_uint64_t index = 0; index < zip_uint64_t(std::max<zip_int64_t>(count, 0)); ++index) {
            const QString name = QString::fromUtf8(zip_get_name(archive_, index, 0));
            const std::optional<QString> relative = pathInsideFolder(name);
            // An unsafe entry is logged and skipped; the rest of the archive is still extracted.
            if (!relative || isSymbolicLink(archive_, index)) {
                logDeveloper(QStringLiteral("Skipped archive entry ") + name);
                continue;
            }
            const bool isFolder = name.endsWith(u'/') || name.endsWith(u'\\');
            // A file name that resolves to the folder itself, such as "a/..", is dropped.
            if (!isFolder && relative->isEmpty())
                continue;
            const zip_uint64_t size = isFolder ? 0 : declaredSize(archive_, index, name);
            // Compared against what is left of the bound rather than adding first, so the sum
            // cannot wrap. Example: with a bound of 100 and 60 already planned, an entry of 41 is
            // refused and one of 40 fits.
            if (size > bound - plan.declaredTotal)
                throw AppError(QStringLiteral("The archive unpacks to more than %1 bytes").arg(byteLimit));
            plan.declaredTotal += size;
            plan.entries.push_back({index, name, folder_ + u'/' + *relative, isFolder, size});
        }
        return plan;
    }

    void extract(const PlannedEntry& entry)
    {
        if (entry.isFolder)
            makeFolder(entry.target);
        else
            writeFile(entry);
    }

    void keep() { journal_.commit(); }

    const QString& folder() const { return folder_; }

private:
    // A link already in the folder must not lead a write outside it.
    void refuseOutside(const QString& path) const
    {
        QString existing = path;
        // Stops at the folder at the latest, because makeFolder creates the folder before any
        // entry inside it.
        while (!QFileInfo::exists(existing))
            existing = QFileInfo(existing).path();
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        // The "/" suffix keeps "/x/rootother" from passing as a path inside "/x/root".
        if (canonical != root_ && !canonical.startsWith(root_ + u'/'))
            throw AppError(QStringLiteral("The folder %1 leads outside %2").arg(path, folder_));
    }

    // The extraction folder itself is made at the first entry, so an empty archive leaves no trace.
    void makeFolder(const QString& path)
    {
        // canonicalFilePath is empty for a missing path, so the root is taken only once the folder
        // has been made.
        if (root_.isEmpty()) {
            journal_.makeFolder(folder_);
            root_ = QFileInfo(folder_).canonicalFilePath();
        }
        refuseOutside(path);
        journal_.makeFolder(path);
    }

    void writeFile(const PlannedEntry& planned)
    {
        // The parent is made for every file, so an archive without folder entries still extracts,
        // and the parent goes through the link check.
        makeFolder(QFileInfo(planned.target).path());
        const std::unique_ptr<QFile> file = journal_.createFile(planned.target);
        // Opened after the file is created; a failure here still removes that empty file when the
        // journal rolls back.
        const EntryHandle entry(zip_fopen_index(archive_, planned.index, 0), &zip_fclose);
        if (!entry)
            throw AppError(QString::fromUtf8(zip_strerror(archive_)));
        std::array<char, 64 * 1024> buffer;
        zip_uint64_t written = 0;
        zip_int64_t read = 0;
        while ((read = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0) {
            written += zip_uint64_t(read);
            // The declared sizes were checked against the bound and the free space.
            if (written > planned.declaredSize) {
                throw AppError(QStringLiteral("The archive entry %1 unpacks to more than its declared %2 bytes")
                                   .arg(planned.name)
                                   .arg(planned.declaredSize));
            }
            // A short write counts as a failure, for example on a full disk.
            if (file->write(buffer.data(), read) != read)
                throw AppError(QStringLiteral("Cannot write the file %1: %2").arg(planned.target, file->errorString()));
        }
        // A negative read is a libzip read error, reported with libzip's message for this entry.
        if (read < 0)
            throw AppError(QString::fromUtf8(zip_file_strerror(entry.get())));
        // Flushed here so that a write error surfaces while the journal can still roll back; the
        // file closes when the pointer is released.
        if (!file->flush())
            throw AppError(QStringLiteral("Cannot write the file %1: %2").arg(planned.target, file->errorString()));
    }

    zip_t* archive_;
    QString folder_;
    QString root_;
    ExtractionJournal journal_;
};

}  // namespace

// Climbs to the nearest existing ancestor, because the extraction folder may not exist yet, and
// stops at the root, where path() returns the path itself. Gives -1 when the volume cannot be
// read.
qint64 freeBytesAt(const QString& folder)
{
    QString existing = QDir::cleanPath(folder);
    while (!QFileInfo::exists(existing) && QFileInfo(existing).path() != existing)
        existing = QFileInfo(existing).path();
    const QStorageInfo storage(existing);
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

void extractZipArchive(const QString& archivePath, const QString& folder, qint64 byteLimit, const FreeSpaceProbe& freeSpace)
{
    const ArchiveHandle archive = openArchive(archivePath);
    // Whatever the extraction changed is undone when it throws (see ExtractionJournal).
    Extraction extraction(archive.get(), folder);
    const ExtractionPlan plan = extraction.plan(byteLimit);
    // An archive with nothing to write skips the probe, and a probe that answers -1 skips the
    // check.
    const qint64 free = plan.declaredTotal > 0 ? freeSpace(extraction.folder()) : -1;
    // Example: 500 declared bytes with 400 free is refused before anything is written.
    if (free >= 0 && plan.declaredTotal > quint64(free)) {
        throw AppError(QStringLiteral("Not enough free space for the archive: it unpacks to %1 bytes and %2 are free")
                           .arg(plan.declaredTotal)
                           .arg(free));
    }
    for (const PlannedEntry& entry : plan.entries)
        extraction.extract(entry);
    // Reached only when every entry was written; otherwise the journal's destructor rolls the
    // folder back.
    extraction.keep();
}

}  // namespace tavrinex
