#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// What a word editing sub-task asks for, from its expected-input type name.
enum class WordEditingInput {
    // Bring the box to the expected text and confirm with Enter.
    text,
    // Press the expected key; the lesson applies it to the box when it is right.
    exact,
    // Put the cursor at the expected place and confirm with Enter.
    cursor,
    // Backspace until the box reads the expected text.
    backSpace,
    // Delete until the box reads the expected text.
    deleteKey,
    // Without a starting text: press the expected key, nothing is typed.
    keyOnly,
};

// The sub-task's input by its type name (none: not in the type list), case-folded substring
// tests in this order; without a starting text only "exact" differs from key-only.
WordEditingInput wordEditingInputOf(const std::optional<QString>& typeName, bool noPreloadedText);

// What a key-up may change in the box before the answer is judged, by the type name (not by the
// input: a name with "any" also lets Backspace and Delete edit).
struct WordEditingKeyUpEdits {
    bool typing = false;
    bool backspace = false;
    bool deleteKey = false;
};
WordEditingKeyUpEdits wordEditingKeyUpEdits(const std::optional<QString>& typeName, WordEditingInput input);

}  // namespace tavrinex
