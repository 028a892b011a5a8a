/*
 * Exports the archive library's entry point, tavrinex_archive_library. Through it,
 * loadLibraryInterface gets the one static ZipArchiveLibrary, whose member forwards to the free
 * function extractZipArchive.
 */
#include "core/util/content/archive_library.h"
#include "core/util/content/zip_extraction.h"
#include "platform/library_entry_point.h"

namespace tavrinex {
namespace {

class ZipArchiveLibrary final : public ArchiveLibrary {
public:
    void extractZipArchive(const QString& archivePath, const QString& folder, qint64 byteLimit) const override
    {
        // Qualified so the call reaches the free function and not this member of the same name.
        tavrinex::extractZipArchive(archivePath, folder, byteLimit);
    }
};

const ZipArchiveLibrary library{};

}  // namespace
}  // namespace tavrinex

TAVRINEX_LIBRARY_ENTRY_POINT(tavrinex_archive_library, tavrinex::ArchiveLibrary, tavrinex::library);
