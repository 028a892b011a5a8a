#pragma once

#include <QString>

namespace tavrinex {

// The zip extraction (extractZipArchive, core/util/content/zip_extraction.h) lives in a library
// of its own ("app_archive", with libzip behind it), so the program loads libzip and the
// libraries it needs only when a course's archive is first extracted.
class ArchiveLibrary {
public:
    virtual void extractZipArchive(const QString& archivePath, const QString& folder, qint64 byteLimit) const = 0;

protected:
    ~ArchiveLibrary() = default;
};

inline constexpr char kArchiveLibrary[] = "app_archive";
inline constexpr char kArchiveLibraryEntryPoint[] = "tavrinex_archive_library";

// Extracts as extractZipArchive does (with the disk's free space as the other bound), loading the
// archive library on the first call; throws AppError when it cannot be loaded.
void extractArchive(const QString& archivePath, const QString& folder, qint64 byteLimit);

}  // namespace tavrinex
