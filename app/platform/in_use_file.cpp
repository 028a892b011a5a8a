/*
 * Off Windows, a mark is a shared flock on a read-only descriptor held until destruction. Cleanup
 * deletes a matching file only if it can take an exclusive lock without waiting, which fails while
 * any mark holds the shared one. On Windows the mark holds nothing, and cleanup tries to remove
 * every matching file, counting those the system lets go.
 */
#include "platform/in_use_file.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tavrinex {

#ifdef Q_OS_WIN

FileInUseMark::FileInUseMark(const QString&) {}

FileInUseMark::~FileInUseMark() = default;

int removeFilesInUseByNobody(const QString& folder, const QString& nameFilter)
{
    int removed = 0;
    const QDir directory(folder);
    for (const QString& name : directory.entryList({nameFilter}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        removed += QFile::remove(directory.filePath(name)) ? 1 : 0;
    return removed;
}

#else

FileInUseMark::FileInUseMark(const QString& path)
    : descriptor_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW))
{
    if (descriptor_ >= 0)
        ::flock(descriptor_, LOCK_SH);
}

FileInUseMark::~FileInUseMark()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

int removeFilesInUseByNobody(const QString& folder, const QString& nameFilter)
{
    int removed = 0;
    const QDir directory(folder);
    for (const QString& name : directory.entryList({nameFilter}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QByteArray path = QFile::encodeName(directory.filePath(name));
        const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        // A file that cannot be opened is skipped and not counted.
        if (file < 0)
            continue;
        // Removed while locked, so its owner cannot start using it in between.
        if (::flock(file, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(file);
    }
    return removed;
}

#endif

}  // namespace tavrinex
