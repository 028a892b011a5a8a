#pragma once

#include <QString>

namespace tavrinex {

// Loads one of the application's own libraries and returns what its entry point answers (the
// library's interface object); throws AppError when the library or the entry point cannot be
// found. The libraries lie next to the application library (found in the program's folder on
// Windows) and stay loaded for the rest of the process. Safe from any thread.
const void* loadLibraryInterface(const QString& library, const char* entryPoint);

// The type of an entry point; it never throws.
using LibraryEntryPoint = const void* (*)();

}  // namespace tavrinex
