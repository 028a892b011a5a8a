#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrinex::host {

// Converts UTF-16 to UTF-8. No text, an empty text and text that is not valid UTF-16 (an
// unpaired surrogate) all give the empty text.
std::string toUtf8(const char16_t* text);
std::string toUtf8(std::u16string_view text);

// The command-line arguments after the program name, each converted with toUtf8; an argument
// that cannot be converted keeps its place as an empty text.
std::vector<std::string> argumentsAfterProgramName(const std::vector<std::u16string>& commandLine);

}  // namespace tavrinex::host
