/*
 * Records each change an extraction makes, so that the destructor can undo them all unless commit
 * was called first. The changes are folders made, files written and files moved aside. An existing
 * file is never overwritten in place: setAside renames it into a single QTemporaryDir inside the
 * folder, and rollBack removes the written files, renames the moved files back in reverse order,
 * then removes the made folders. After commit, destroying the journal also destroys that temporary
 * folder, and with it the files that were moved aside.
 */
#include "core/util/content/extraction_journal.h"

#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace tavrinex {
namespace {

// A plain rename: QFile::rename would follow a link, and copy when renaming fails.
bool renameEntry(const QString& from, const QString& to)
{
    // The error_code overload reports a failed rename through `error` instead of throwing.
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(), QFileInfo(to).filesystemAbsoluteFilePath(),
                            error);
    return !error;
}

}  // namespace

ExtractionJournal::ExtractionJournal(QString folder) : folder_(std::move(folder)) {}

ExtractionJournal::~ExtractionJournal()
{
    // Also runs while an AppError thrown during the extraction unwinds, which is how a refused
    // archive is undone.
    if (!committed_)
        rollBack();
}

void ExtractionJournal::makeFolder(const QString& path)
{
    QStringList missing;
    // Climbs from the path until it reaches an existing entry or a link, so only the folders that
    // mkpath will create are recorded. Example: with only "a" present, "a/b/c" records "a/b" and
    // then "a/b/c", parents first.
    for (QString part = QDir::cleanPath(path); !QFileInfo(part).exists() && !QFileInfo(part).isSymLink();
         part = QFileInfo(part).path())
        missing.prepend(part);
    madeFolders_ << missing;
    // The folders are recorded before mkpath runs, so any it created before failing are still
    // removed by rollBack.
    if (!QDir().mkpath(path))
        throw AppError(QStringLiteral("Cannot create the folder ") + path);
}

std::unique_ptr<QFile> ExtractionJournal::createFile(const QString& path)
{
    const QFileInfo existing(path);
    // A file this extraction already wrote, such as a second entry with the same name, is simply
    // removed; the original it replaced, if any, stays set aside.
    if (writtenFiles_.contains(path)) {
        if (!QFile::remove(path))
            throw AppError(QStringLiteral("Cannot replace the file ") + path);
        writtenFiles_.remove(path);
    } else if (existing.isSymLink() || existing.isFile()) {
        // A link is moved aside as it is and is not followed.
        setAside(path);
    }
    auto file = std::make_unique<QFile>(path);
    // NewOnly: never through a link that appeared meanwhile.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw AppError(QStringLiteral("Cannot write the file %1: %2").arg(path, file->errorString()));
    writtenFiles_.insert(path);
    return file;
}

void ExtractionJournal::setAside(const QString& path)
{
    if (!setAsideFolder_) {
        // Made only when the first file has to be replaced. XXXXXX gives the folder a unique name,
        // and the ".replaced-" prefix is the one that removeKilledSyncLeftovers looks for.
        setAsideFolder_.emplace(folder_ + QStringLiteral("/.replaced-XXXXXX"));
        if (!setAsideFolder_->isValid())
            throw AppError(QStringLiteral("Cannot replace the file %1: %2").arg(path, setAsideFolder_->errorString()));
    }
    // Named by count, "0", "1" and so on, so two files moved aside never collide.
    const QString aside = setAsideFolder_->filePath(QString::number(setAsideFiles_.size()));
    if (!renameEntry(path, aside))
        throw AppError(QStringLiteral("Cannot replace the file ") + path);
    setAsideFiles_.emplace_back(path, aside);
}

void ExtractionJournal::commit() { committed_ = true; }

void ExtractionJournal::rollBack()
{
    // Written files go first, which frees the original paths for the renames back.
    for (const QString& file : writtenFiles_)
        QFile::remove(file);
    bool restored = true;
    // Reverse order undoes the latest change first.
    for (auto entry = setAsideFiles_.crbegin(); entry != setAsideFiles_.crend(); ++entry) {
        if (!renameEntry(entry->second, entry->first)) {
            logDeveloper(QStringLiteral("Cannot put back the file %1; it is kept as %2").arg(entry->first, entry->second));
            restored = false;
        }
    }
    // A file that could not be put back stays in the temporary folder instead of being deleted
    // along with it.
    if (setAsideFolder_ && !restored)
        setAsideFolder_->setAutoRemove(false);
    // Children are removed before parents, so each rmdir meets an empty folder; rmdir leaves alone
    // any folder that still holds something.
    for (auto folder = madeFolders_.crbegin(); folder != madeFolders_.crend(); ++folder)
        QDir().rmdir(*folder);
}

}  // namespace tavrinex
