#pragma once

#include <QString>
#include <QStringList>

namespace tavrinex {

// The longest piece of text synthesised at once, in UTF-16 code units. Speech is synthesised
// and played piece by piece, so the memory an utterance takes follows this, not the text's
// length: some 25 seconds of speech at the normal rate, about a megabyte of samples.
inline constexpr int kSpeechChunkLength = 400;

// Cuts text into pieces of at most `maxLength` code units that, spoken one after another, say
// the whole text: after the last sentence end (".", "!", "?", "।", "॥" before a blank, or a line
// break) that fits, else after the last clause mark ("," ";" ":" before a blank), else at the
// last blank, else at the last boundary between two characters as the reader sees them (never
// inside a Devanagari syllable or a surrogate pair). Blanks after a cut stay with the earlier
// piece, so the pieces joined give the text back. A text that fits is one piece, as is "".
QStringList speechChunks(const QString& text, int maxLength = kSpeechChunkLength);

}  // namespace tavrinex
