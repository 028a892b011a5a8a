#pragma once

#include "core/util/http/json_document.h"

#include <filesystem>
#include <functional>

namespace tavrinex {

// Parses a lessons document file, handing each element of the top level's "lessons" list to
// `onLesson` as soon as it is complete and keeping none of them; `onList` marks the start of each
// such list (a later one replaces an earlier one). Returns the rest of the document, where each
// "lessons" list is left empty. Fails as parseJsonDocument does, except that a syntax fault met
// before a nesting too deep is the one reported.
JsonValue readLessonValues(const std::filesystem::path& path, const std::function<void()>& onList,
                           const std::function<void(const JsonValue&)>& onLesson);

}  // namespace tavrinex
