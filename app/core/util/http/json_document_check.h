#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace tavrinex {

// Fails as parseJsonDocument (json_document.h) would on the same text, without building its
// value, so that a large document can be decoded piece by piece afterwards.
void checkJsonDocument(std::string_view text);

// The same for a document kept in a file, read piece by piece. A file that cannot be read fails
// too.
void checkJsonDocumentFile(const std::filesystem::path& path);

// Only the nesting bound of parseJsonDocument, for a decoder that parses the file itself and so
// meets its syntax faults on its own.
void checkJsonNestingInFile(const std::filesystem::path& path);

// Opens a document file for reading; throws AppError when it cannot be read.
std::ifstream openJsonDocumentFile(const std::filesystem::path& path);

}  // namespace tavrinex
