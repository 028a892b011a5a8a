#pragma once

#include "core/util/http/json_document.h"

#include <optional>
#include <vector>

namespace tavrinex::testing {

// A lessons document with one record of each kind and every key the decoder reads.
JsonValue completeLessonsDocument();
// A configuration document with one record of each kind and every key the decoder reads.
JsonValue completeConfigurationDocument();

// One change to a document: the value at a JSON pointer is replaced, or removed when `value`
// is none.
struct JsonEdit {
    const char* pointer;
    std::optional<JsonValue> value;
};

JsonValue edited(JsonValue document, const std::vector<JsonEdit>& edits);

}  // namespace tavrinex::testing
