#include "core/util/content/archive_library.h"

#include "platform/library_loader.h"

namespace tavrinex {

void extractArchive(const QString& archivePath, const QString& folder, qint64 byteLimit)
{
    // Loaded once, by whichever worker extracts first; a failed load is tried again next time.
    static const auto* library = static_cast<const ArchiveLibrary*>(
        loadLibraryInterface(QString::fromLatin1(kArchiveLibrary), kArchiveLibraryEntryPoint));
    library->extractZipArchive(archivePath, folder, byteLimit);
}

}  // namespace tavrinex
