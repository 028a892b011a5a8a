#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace tavrinex::testing {

// How many descriptors of this process have the file open (Linux).
inline int openHandles(const QString& path)
{
    int count = 0;
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo& entry : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files))
        count += entry.symLinkTarget() == target ? 1 : 0;
    return count;
}

}  // namespace tavrinex::testing
