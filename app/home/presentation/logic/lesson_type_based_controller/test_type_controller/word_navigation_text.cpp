/*
 * Finds the words that the word navigation test speaks, walking a text by UTF-16 offsets from a
 * cursor. Control+Left's lookup treats blanks and the listed punctuation as separators. The
 * next-word and word-at-cursor lookups split on blanks only.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_navigation_text.h"

namespace tavrinex {
namespace {

constexpr QChar blank = u' ';

bool isWordCharacter(QChar character) { return character != blank && !isPunctuation(character); }

}  // namespace

bool isPunctuation(QChar character) { return QStringView(u".,!?;:()[]{}\"'-").contains(character); }

std::optional<ReachedWord> previousWordAt(const QString& text, int cursor)
{
    const int size = int(text.size());
    // A cursor equal to the text's size is allowed, so the word just before the end can still be
    // reached.
    if (cursor < 0 || cursor > size)
        return std::nullopt;
    // For "ab cd" with cursor 4 the character before is 'c', so the word "c" starting at 3 is
    // returned.
    if (cursor > 0 && isWordCharacter(text[cursor - 1])) {
        int start = cursor;
        while (start > 0 && isWordCharacter(text[start - 1]))
            --start;
        return ReachedWord{text.mid(start, cursor - start), start};
    }
    int end = cursor;
    while (end < size && isWordCharacter(text[end]))
        ++end;
    // The cursor is on a blank or punctuation with no word character before it.
    if (end == cursor)
        return std::nullopt;
    return ReachedWord{text.mid(cursor, end - cursor), cursor};
}

std::optional<QString> nextWordAfter(const QString& text, int cursor)
{
    const int size = int(text.size());
    if (cursor < 0 || cursor >= size)
        return std::nullopt;
    int at = cursor;
    // Skips the rest of the current word, then the blanks after it: "ab cd" from 0 reaches 3 and
    // yields "cd".
    while (at < size && text[at] != blank)
        ++at;
    while (at < size && text[at] == blank)
        ++at;
    const int start = at;
    while (at < size && text[at] != blank)
        ++at;
    const QString word = text.mid(start, at - start).trimmed();
    if (word.isEmpty())
        return std::nullopt;
    return word;
}

std::optional<QString> wordStartingAt(const QString& text, int cursor)
{
    if (cursor < 0 || cursor > text.size() || (cursor > 0 && text[cursor - 1] != blank))
        return std::nullopt;
    qsizetype end = text.indexOf(blank, cursor);
    if (end < 0)
        end = text.size();
    return text.mid(cursor, end - cursor).trimmed();
}

}  // namespace tavrinex
