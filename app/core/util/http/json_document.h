#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace tavrinex {

// A decoded JSON value. Objects keep their members in document order, so a value taken as it
// comes writes back the way the server sent it.
using JsonValue = nlohmann::ordered_json;

// Deepest nesting of arrays and objects that a document may have. The server's documents nest
// about a dozen levels; the bound keeps copying and writing a value from running out of stack.
inline constexpr int maxJsonNestingDepth = 128;

// Parses a whole document (one value, blanks around it allowed). Throws AppError for text that
// is not JSON, is not valid UTF-8 or nests deeper than maxJsonNestingDepth.
JsonValue parseJsonDocument(std::string_view text);

}  // namespace tavrinex
