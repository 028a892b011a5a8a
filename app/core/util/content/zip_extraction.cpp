#include "core/util/content/zip_extraction.h"

#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <array>
#include <memory>
#include <optional>

namespace tavrinex {
namespace {

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryHandle = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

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
    return ArchiveHandle(archive, &zip_discard);
}

bool isSymbolicLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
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
    name.replace(u'\\', u'/');
    if (name.startsWith(u'/'))
        return std::nullopt;
    QStringList kept;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (kept.isEmpty())
                return std::nullopt;
            kept.removeLast();
            continue;
        }
        if (part.contains(u':') || isOnlyDotsAndBlanks(part))
            return std::nullopt;
        kept << part;
    }
    return kept.join(u'/');
}

class Extraction {
public:
    Extraction(zip_t* archive, const QString& folder, qint64 byteLimit)
        : archive_(archive), folder_(QDir::cleanPath(folder)), byteLimit_(byteLimit)
    {
    }

    void extract(zip_uint64_t index)
    {
        const QString name = QString::fromUtf8(zip_get_name(archive_, index, 0));
        const std::optional<QString> relative = pathInsideFolder(name);
        if (!relative || isSymbolicLink(archive_, index)) {
            logDeveloper(QStringLiteral("Skipped archive entry ") + name);
            return;
        }
        const QString target = folder_ + u'/' + *relative;
        if (name.endsWith(u'/') || name.endsWith(u'\\'))
            makeFolder(target);
        else if (!relative->isEmpty())
            writeFile(index, target);
    }

private:
    // A link already in the folder must not lead a write outside it.
    void refuseOutside(const QString& path) const
    {
        QString existing = path;
        while (!QFileInfo::exists(existing))
            existing = QFileInfo(existing).path();
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (canonical != root_ && !canonical.startsWith(root_ + u'/'))
            throw AppError(QStringLiteral("The folder %1 leads outside %2").arg(path, folder_));
    }

    static void createFolder(const QString& path)
    {
        if (!QDir().mkpath(path))
            throw AppError(QStringLiteral("Cannot create the folder ") + path);
    }

    // The extraction folder itself is made at the first entry, so an empty archive leaves no trace.
    void makeFolder(const QString& path)
    {
        if (root_.isEmpty()) {
            createFolder(folder_);
            root_ = QFileInfo(folder_).canonicalFilePath();
        }
        refuseOutside(path);
        createFolder(path);
    }

    void writeFile(zip_uint64_t index, const QString& target)
    {
        makeFolder(QFileInfo(target).path());
        const QFileInfo existing(target);
        if ((existing.isSymLink() || existing.isFile()) && !QFile::remove(target))
            throw AppError(QStringLiteral("Cannot replace the file ") + target);
        QFile file(target);
        // NewOnly: never through a link that appeared meanwhile.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw AppError(QStringLiteral("Cannot write the file %1: %2").arg(target, file.errorString()));
        const EntryHandle entry(zip_fopen_index(archive_, index, 0), &zip_fclose);
        if (!entry)
            throw AppError(QString::fromUtf8(zip_strerror(archive_)));
        std::array<char, 64 * 1024> buffer;
        zip_int64_t read = 0;
        while ((read = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0) {
            written_ += read;
            if (written_ > byteLimit_)
                throw AppError(QStringLiteral("The archive unpacks to more than %1 bytes").arg(byteLimit_));
            if (file.write(buffer.data(), read) != read)
                throw AppError(QStringLiteral("Cannot write the file %1: %2").arg(target, file.errorString()));
        }
        if (read < 0)
            throw AppError(QString::fromUtf8(zip_file_strerror(entry.get())));
    }

    zip_t* archive_;
    QString folder_;
    QString root_;
    qint64 byteLimit_;
    qint64 written_ = 0;
};

}  // namespace

void extractZipArchive(const QString& archivePath, const QString& folder, qint64 byteLimit)
{
    const ArchiveHandle archive = openArchive(archivePath);
    Extraction extraction(archive.get(), folder, byteLimit);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index)
        extraction.extract(zip_uint64_t(index));
}

}  // namespace tavrinex
