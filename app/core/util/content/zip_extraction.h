#pragma once

#include <QString>

#include <functional>

namespace tavrinex {

// The usual bound of what one archive may unpack to. A course's recordings take a few hundred
// megabytes; the bound keeps a crafted archive from filling the disk.
inline constexpr qint64 defaultMaxExtractedBytes = qint64(1) << 30;

// The bytes free for this user on the disk holding `folder` (or the nearest folder above it that
// exists); -1 when that cannot be told.
qint64 freeBytesAt(const QString& folder);
using FreeSpaceProbe = std::function<qint64(const QString& folder)>;

// Extracts the zip archive at `archivePath` into `folder`, in the archive's order, creating
// folders with their parents and replacing files of the same name; other files in the folder
// stay. The archive is untrusted: an entry whose path is absolute, names a drive or a network
// share, or climbs above the folder ("/" and "\" both count as separators) is skipped, and so is
// a symbolic link; nothing is written outside the folder. Before anything is written, the sizes
// the entries declare are added up: more than `byteLimit`, or more than `freeSpace` reports free,
// refuses the archive; an entry that unpacks to more than it declared stops the extraction.
// Throws AppError when the archive is refused or cannot be read, or a folder or file cannot be
// written; the folder is then left as it was (the files written are removed, those they replaced
// put back, the folders made removed).
void extractZipArchive(const QString& archivePath, const QString& folder, qint64 byteLimit = defaultMaxExtractedBytes,
                       const FreeSpaceProbe& freeSpace = freeBytesAt);

}  // namespace tavrinex
