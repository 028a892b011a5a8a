#pragma once

#include <string_view>

namespace tavrinex {

// Fails as parseJsonDocument (json_document.h) would on the same text, without building its
// value, so that a large document can be decoded piece by piece afterwards.
void checkJsonDocument(std::string_view text);

}  // namespace tavrinex
