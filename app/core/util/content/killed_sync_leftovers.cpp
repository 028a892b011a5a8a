/*
 * Collects every ".replaced-*" folder under the Tavrin folder first and then removes each one. It
 * then removes the answer files in the temporary folder that no process still holds, logging each
 * part that removed something.
 */
#include "core/util/content/killed_sync_leftovers.h"

#include "core/util/content/content_file.h"
#include "core/util/http/body_file.h"
#include "platform/diagnostic_log.h"
#include "platform/in_use_file.h"

#include <QDir>
#include <QDirIterator>

namespace tavrinex {

void removeKilledSyncLeftovers(const QString& applicationSupport)
{
    // The first level from courseDataFolders, "Tavrin", is the same for every code, so an empty
    // code is enough here.
    const QString contentRoot =
        QDir(applicationSupport).filePath(courseDataFolders(QString()).constFirst());
    QStringList setAside;
    // NoSymLinks keeps the search from following a link out of the content tree.
    QDirIterator folders(contentRoot, {QStringLiteral(".replaced-*")},
                         QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    // Collected in full before anything is removed, so the iterator never walks a tree that is
    // being deleted.
    while (folders.hasNext())
        setAside << folders.next();
    for (const QString& folder : setAside) {
        if (QDir(folder).removeRecursively())
            logDeveloper(QStringLiteral("Removed %1, left by an extraction that did not end").arg(folder));
    }
    const int answers = removeFilesInUseByNobody(QDir::tempPath(), BodyFile::nameFilter());
    if (answers > 0)
        logDeveloper(QStringLiteral("Removed %1 temporary answer files that no running copy uses").arg(answers));
}

}  // namespace tavrinex
