#include "platform/owner_only_file.h"

#include <QFile>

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

}  // namespace tavrinex
