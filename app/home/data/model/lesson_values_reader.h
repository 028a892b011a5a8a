#pragma once

#include "core/util/http/json_document.h"
#include "platform/stop_request.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace tavrinex {

// Where one lesson's text stands in its document's file, in bytes.
struct LessonTextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct LessonDocumentIndex {
    // The document's value with each top-level "lessons" list left empty.
    JsonValue rest;
    // The elements of the last top-level "lessons" list (a later list replaces an earlier one).
    std::vector<LessonTextRange> lessons;
};

// Told of each top-level "lessons" list as it starts, and of each of its lessons' ranges as soon as
// it is read.
struct LessonRangeListener {
    std::function<void()> onList;
    std::function<void(const LessonTextRange&)> onLesson;
};

// Reads a lessons document file through once, building no lesson: each lesson can then be parsed
// on its own, on any thread, from its range. Fails as parseJsonDocument does, except that a syntax
// fault met before a nesting too deep is the one reported. Asked to stop, it throws WorkStopped
// between lessons.
LessonDocumentIndex indexLessonDocument(const std::filesystem::path& path, const StopRequest& stop,
                                        const LessonRangeListener& listener = {});

// Parses the text of one lesson cut from a document that indexLessonDocument accepted, giving the
// value parsing the whole document gives it.
JsonValue parseLessonText(std::string_view text);

}  // namespace tavrinex
