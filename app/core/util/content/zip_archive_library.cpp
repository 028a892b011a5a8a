#include "core/util/content/archive_library.h"
#include "core/util/content/zip_extraction.h"
#include "platform/library_loader.h"

#include <type_traits>

namespace tavrinex {
namespace {

class ZipArchiveLibrary final : public ArchiveLibrary {
public:
    void extractZipArchive(const QString& archivePath, const QString& folder, qint64 byteLimit) const override
    {
        tavrinex::extractZipArchive(archivePath, folder, byteLimit);
    }
};

const ZipArchiveLibrary library{};

}  // namespace
}  // namespace tavrinex

extern "C" {

#if defined(_WIN32)
__declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
const void* tavrinex_archive_library()
{
    return static_cast<const tavrinex::ArchiveLibrary*>(&tavrinex::library);
}

}

static_assert(std::is_same_v<decltype(&tavrinex_archive_library), tavrinex::LibraryEntryPoint>);
