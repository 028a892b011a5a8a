#include "platform/owner_only_file.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrinex {

void createOwnerOnlyFile(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
#else
    QFile file(path);
    // NewOnly: an existing file, or anything else in its place, is not touched.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.close();
#endif
}

void restrictFilesToOwner(const QString& folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
#else
    const QDir directory(folder);
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        // Through the opened file, so a link put in its place meanwhile is not followed.
        const int file = ::open(QFile::encodeName(directory.filePath(name)).constData(),
                                O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (file < 0)
            continue;
        struct stat status = {};
        if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
            ::fchmod(file, status.st_mode & 0700);
        ::close(file);
    }
#endif
}

}  // namespace tavrinex
