#pragma once

#include <QString>

namespace tavrinex {

// The most that one archive may unpack to. A course's recordings take a few hundred megabytes;
// the bound keeps a crafted archive from filling the disk.
inline constexpr qint64 maxExtractedBytes = qint64(4) << 30;

// Extracts the zip archive at `archivePath` into `folder`, in the archive's order, creating
// folders with their parents and replacing files of the same name; other files in the folder
// stay. The archive is untrusted: an entry whose path is absolute, names a drive or a network
// share, or climbs above the folder ("/" and "\" both count as separators) is skipped, and so is
// a symbolic link; nothing is written outside the folder. Throws AppError when the archive
// cannot be read, a folder or file cannot be written, or the entries would unpack to more than
// `byteLimit` bytes; what was extracted before stays.
void extractZipArchive(const QString& archivePath, const QString& folder, qint64 byteLimit = maxExtractedBytes);

}  // namespace tavrinex
