/*
 * Checks how speechChunks cuts text into pieces no longer than a limit. The cases expect a
 * sentence end to win over a clause mark and a clause mark over a plain blank, with the blank kept
 * on the earlier piece. Text with no blank is cut only between whole characters. Every case also
 * checks that the pieces join back to the input and that none exceeds the limit, and a long text
 * is run at the default length kSpeechChunkLength.
 */
#include "platform/speech_chunks.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// Empty text expects one empty piece, not an empty list; name is the label SCOPED_TRACE adds to
// any failure.
struct ChunkCase {
    const char* name;
    QString text;
    QStringList expected;
};

TEST(SpeechChunksTest, CutsAtTheBestPlaceWithinTheLimit)
{
    // Counted in UTF-16 code units, as QString::size counts them: "Press the Enter key." is
    // exactly 20 and stays whole, and "Pi is 3.14 and more " fills the 20, so the cut falls at its
    // last blank.
    constexpr int limit = 20;
    // Both strings are two code units, so "a" plus nine of them is 19 units and a tenth would end
    // at 21, past the limit.
    const QString syllable = QStringLiteral("कि");  // a consonant with its vowel sign
    const QString emoji = QStringLiteral("😀");     // one character of two code units
    const ChunkCase cases[] = {
        {"empty", "", {""}},
        {"fits", "Press Enter.", {"Press Enter."}},
        {"exactly the limit", "Press the Enter key.", {"Press the Enter key."}},
        {"the last sentence end before later blanks", "A b. C d. E f g h i j k", {"A b. C d. ", "E f g h i j k"}},
        {"a clause mark without a sentence end", "One two, three four five six", {"One two, ", "three four five six"}},
        {"the last blank without punctuation", "alpha beta gamma delta epsilon", {"alpha beta gamma ", "delta epsilon"}},
        {"a full stop inside a number is no sentence end", "Pi is 3.14 and more words",
         {"Pi is 3.14 and more ", "words"}},
        {"a line break ends a sentence", "Line one\nline two and three", {"Line one\n", "line two and three"}},
        {"a danda ends a sentence", "नमस्ते। आप कैसे हैं मित्र जी", {"नमस्ते। ", "आप कैसे हैं मित्र जी"}},
        {"a sentence end at the limit with its blank beyond", "abcdefghijklmnopqrs. next", {"abcdefghijklmnopqrs.", " next"}},
        // The limit falls between the two code units of the tenth syllable or character.
        {"no blank: a vowel sign stays with its consonant", "a" + syllable.repeated(15),
         {"a" + syllable.repeated(9), syllable.repeated(6)}},
        {"no blank: a surrogate pair stays whole", "a" + emoji.repeated(15), {"a" + emoji.repeated(9), emoji.repeated(6)}},
        {"several pieces", "One. Two. Three. Four. Five. Six. Seven. Eight.",
         {"One. Two. Three. ", "Four. Five. Six. ", "Seven. Eight."}},
    };
    for (const ChunkCase& chunkCase : cases) {
        SCOPED_TRACE(chunkCase.name);
        const QStringList chunks = speechChunks(chunkCase.text, limit);
        EXPECT_EQ(chunks, chunkCase.expected);
        // Joining with no separator must give the input back, so pieces keep their blanks and line
        // breaks and nothing is dropped or added.
        EXPECT_EQ(chunks.join(QString()), chunkCase.text);
        for (const QString& chunk : chunks)
            EXPECT_LE(chunk.size(), limit) << chunk.toStdString();
    }
}

TEST(SpeechChunksTest, ALongInstructionBecomesPiecesOfTheDefaultLength)
{
    const QString sentence = QStringLiteral("Press the key under your left index finger, then lift it. ");
    // 2000 copies of a 58-character sentence: 116,000 characters.
    const QString text = sentence.repeated(2000);  // over 100 kB

    const QStringList chunks = speechChunks(text);

    EXPECT_EQ(chunks.join(QString()), text);
    // If every piece is at most the default length, there must be more pieces than the integer
    // quotient of the text's length by it; a text returned as one piece fails here.
    EXPECT_GT(chunks.size(), text.size() / kSpeechChunkLength);
    for (const QString& chunk : chunks) {
        EXPECT_LE(chunk.size(), kSpeechChunkLength);
        // Each piece ends on the sentence's closing words and blank, so every cut fell at a
        // sentence end.
        EXPECT_TRUE(chunk.endsWith(QStringLiteral("lift it. "))) << chunk.toStdString();
    }
}

}  // namespace
}  // namespace tavrinex
