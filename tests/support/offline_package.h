#pragma once

#include "support/zip_archive_writer.h"

#include <QString>

#include <vector>

namespace tavrinex::testing {

// The offline content package the sample-course build makes of the "HI" course.
QString sampleOfflinePackage();

// The text files of the sample "HI" course as an offline package holds them: "Lesson.txt", then
// each configuration table's file (an object with the document's one member).
std::vector<ZipEntry> samplePackageTextFiles();

// The entries as an offline package (a zip archive, masked) at `path`.
void writeOfflinePackage(const QString& path, const std::vector<ZipEntry>& entries);

}  // namespace tavrinex::testing
