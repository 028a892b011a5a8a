#pragma once

#include "platform/app_error.h"
#include "platform/stop_request.h"

#include <exception>
#include <filesystem>
#include <fstream>

namespace tavrinex {

// Fails as parseJsonDocument (json_document.h) would on the text of a document kept in a file,
// without building its value, so that a large document can be decoded piece by piece afterwards.
// The file is read piece by piece in one pass (a fault met before a nesting too deep is the one
// reported). A file that cannot be read fails too. Asked to stop, it throws WorkStopped.
void checkJsonDocumentFile(const std::filesystem::path& path, const StopRequest& stop = StopRequest::never());

// What parseJsonDocument throws for a document nesting deeper than maxJsonNestingDepth, and for one
// the parser refuses (given the parser's error), and for a file that cannot be read: for a decoder
// that parses a document itself.
AppError jsonNestingFailure();
AppError invalidJsonDocument(const std::exception& parserError);
AppError unreadableJsonDocument(const std::filesystem::path& path);

// Opens a document file for reading; throws AppError when it cannot be read.
std::ifstream openJsonDocumentFile(const std::filesystem::path& path);

}  // namespace tavrinex
