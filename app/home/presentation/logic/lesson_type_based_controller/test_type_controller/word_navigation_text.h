#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// The word navigation test's reading of its text by words. Offsets are UTF-16 units.

// The fifteen marks that end a word for Control+Left: . , ! ? ; : ( ) [ ] { } " ' -
bool isPunctuation(QChar character);

// What Control+Left reaches from the cursor: the part of the word before it (the cursor then
// goes to the word's start), else the word that begins at it (the cursor stays). Blanks and
// punctuation separate. Nothing when no word begins at the cursor.
struct ReachedWord {
    QString word;
    int cursor = 0;
};
std::optional<ReachedWord> previousWordAt(const QString& text, int cursor);

// What Control+Right names: the word after the one the cursor is in, separated by blanks only
// (punctuation stays with it), trimmed. Nothing at the end or inside the last word.
std::optional<QString> nextWordAfter(const QString& text, int cursor);

// The word any key speaks when the cursor stands at the text's start or just after a blank: from
// the cursor to the next blank, trimmed. Nothing elsewhere.
std::optional<QString> wordStartingAt(const QString& text, int cursor);

}  // namespace tavrinex
