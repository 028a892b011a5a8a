#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrinex::testing {

// One entry of a test archive, named exactly as given (unsafe names too).
struct ZipEntry {
    enum class Kind { File, Folder, SymbolicLink };

    std::string name;
    QByteArray content;  // a link's content is its target
    Kind kind = Kind::File;
    // Written into the headers as the entry's uncompressed size in place of the true one, as a
    // crafted archive would (the content is compressed, so libzip still reads all of it).
    std::optional<std::uint32_t> declaredSize = std::nullopt;
};

// Writes a zip archive holding the entries in order; fails the test when libzip refuses.
void writeZipArchive(const QString& path, const std::vector<ZipEntry>& entries);

}  // namespace tavrinex::testing
