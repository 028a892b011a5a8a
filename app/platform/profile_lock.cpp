#include "platform/profile_lock.h"

#include "platform/diagnostic_log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrinex {
namespace {

// What a lock file says of its holder, in the form an earlier version's lock reads, so that
// an earlier version started beside this one sees it as running too.
QByteArray ownerText()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QHostInfo::localHostName().toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// Something in the lock's place that cannot be opened as a file: a link or a file that may not
// be read is removed, a folder is moved aside (kept, in case it holds something). False when
// it stays.
bool clearPlace(const QString& path)
{
    const QFileInfo found(path);
    if (found.isDir() && !found.isSymLink()) {
        if (QDir().rmdir(path))
            return true;
        const QString aside = path + QStringLiteral(".set-aside-") + QString::number(QDateTime::currentMSecsSinceEpoch());
        logDeveloper(QStringLiteral("A folder stood where the profile lock goes; it is kept as %1").arg(aside));
        return QDir().rename(path, aside);
    }
    return QFile::remove(path);
}

}  // namespace

ProfileLock::ProfileLock(const QString& supportFolder) : path_(supportFolder + QStringLiteral("/Tavrinex.lock"))
{
    take();
}

#ifdef Q_OS_WIN

void ProfileLock::take()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path_).utf16()),
                                  GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (attempt == 0 && clearPlace(path_))
                continue;
            break;
        }
        OVERLAPPED whole = {};
        if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            if (error == ERROR_LOCK_VIOLATION) {
                heldElsewhere_ = true;
                return;
            }
            break;
        }
        handle_ = file;
        return;
    }
    logDeveloper(QStringLiteral("The profile lock %1 cannot be made").arg(path_));
}

ProfileLock::~ProfileLock()
{
    if (!handle_)
        return;
    CloseHandle(static_cast<HANDLE>(handle_));
    QFile::remove(path_);
}

#else

void ProfileLock::take()
{
    const QByteArray path = QFile::encodeName(path_);
    // A few rounds: the holder may remove its file between our opening and our locking it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (file < 0) {
            if (errno != ENOENT && clearPlace(path_))
                continue;
            break;
        }
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(file);
            if (error == EWOULDBLOCK) {
                heldElsewhere_ = true;
                return;
            }
            break;
        }
        struct stat held = {};
        struct stat named = {};
        if (::fstat(file, &held) != 0 || ::lstat(path.constData(), &named) != 0 || held.st_dev != named.st_dev ||
            held.st_ino != named.st_ino) {
            ::close(file);
            continue;
        }
        descriptor_ = file;
        const QByteArray owner = ownerText();
        if (::ftruncate(file, 0) != 0 || ::write(file, owner.constData(), std::size_t(owner.size())) != owner.size())
            logDeveloper(QStringLiteral("The profile lock %1 does not say who holds it").arg(path_));
        return;
    }
    logDeveloper(QStringLiteral("The profile lock %1 cannot be made").arg(path_));
}

ProfileLock::~ProfileLock()
{
    if (descriptor_ < 0)
        return;
    // Removed while still locked, so no copy starting meanwhile locks a file about to go.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(descriptor_);
}

#endif

}  // namespace tavrinex
