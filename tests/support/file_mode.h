#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace tavrinex::testing {

// The permission bits of a file (0600: its owner may read and write it, nobody else anything);
// -1 when there is none.
inline int fileMode(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

// While it lives new files are made under the usual umask (022), so a test sees the permissions
// the code asks for, not those of a stricter umask on the machine.
class UsualUmask {
public:
    UsualUmask() : previous_(::umask(022)) {}
    ~UsualUmask() { ::umask(previous_); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    mode_t previous_;
};

}  // namespace tavrinex::testing
