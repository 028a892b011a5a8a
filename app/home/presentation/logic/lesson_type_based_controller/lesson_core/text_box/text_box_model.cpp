/*
 * Keeps the box's shown content and the lesson's own list of typed characters, one entry per
 * UTF-16 unit, in step. Typing goes through insert and backspace. They edit the list and write it
 * back into the box, with the cursor placed after the change. When the box has deleted on its own,
 * takeDeleted rebuilds the list from the box and reports what went. applyEditingKey changes only
 * the observable content and leaves the list alone. The line helpers treat text as lines split by
 * '\n', with offsets counted into the whole text.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"

#include "platform/diagnostic_log.h"

#include <algorithm>
#include <unordered_map>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// A surrogate pair becomes two entries, so list indices match QString offsets.
QStringList unitsOf(const QString& text)
{
    QStringList units;
    units.reserve(text.size());
    for (const QChar unit : text)
        units.append(QString(unit));
    return units;
}

bool isBlank(QChar character) { return character.isSpace(); }

// A negative start would make lastIndexOf search from the end.
int lineStart(const QString& text, int offset)
{
    // Searching from offset - 1 finds the newline that ends the line before. In "ab\ncd" both
    // offset 4 and offset 3 find index 2 and give 3.
    return offset <= 0 ? 0 : int(text.lastIndexOf(u'\n', offset - 1)) + 1;
}

int lineEnd(const QString& text, int offset)
{
    const auto end = text.indexOf(u'\n', offset);
    // The newline is not part of the line: the end is its index, or the text's size on the last
    // line.
    return end < 0 ? int(text.size()) : int(end);
}

// The same column on the line above, or its end when it is shorter; the first line stays.
int lineAbove(const QString& text, int offset)
{
    // Example: in "ab\nwxyz" at offset 7 (column 4), start is 3 and aboveStart is 0, so the result
    // is min(4, 2) = 2, the end of "ab".
    const int start = lineStart(text, offset);
    if (start == 0)
        return offset;
    // start - 1 is the newline that ends the line above, so searching from it finds that line's
    // start.
    const int aboveStart = lineStart(text, start - 1);
    return std::min(aboveStart + (offset - start), start - 1);
}

int lineBelow(const QString& text, int offset)
{
    const int end = lineEnd(text, offset);
    // No newline follows, so this is the last line and the cursor stays.
    if (end >= text.size())
        return offset;
    const int belowStart = end + 1;
    // Example: in "wxyz\nab" at offset 3, belowStart is 5, so the result is min(8, 7) = 7, the end
    // of "ab".
    return std::min(belowStart + (offset - lineStart(text, offset)), lineEnd(text, belowStart));
}

}  // namespace

void TextBoxModel::setBox(const QString& text, int cursor)
{
    const int at = std::clamp(cursor, 0, int(text.size()));
    // Only the box changes; typedCharacters_ is left as it was.
    content_.set({.text = text, .base = at, .extent = at});
}

void TextBoxModel::placeCursorIfNone()
{
    // The text is kept; only the missing cursor (-1) moves to its end.
    if (cursor() < 0)
        setBox(text(), int(text().size()));
}

// base and extent keep their -1 defaults, so the selection becomes unset.
void TextBoxModel::replaceText(const QString& text) { content_.set({.text = text}); }

void TextBoxModel::setSelection(TextSelection selection)
{
    TextBoxContent next = content_.value();
    const int size = int(next.text.size());
    // Whether the selection is set is decided by base alone, and then both offsets become -1.
    next.base = selection.isSet() ? std::clamp(selection.base, 0, size) : -1;
    next.extent = selection.isSet() ? std::clamp(selection.extent, 0, size) : -1;
    content_.set(std::move(next));
}

void TextBoxModel::load(const QString& text, int cursor)
{
    typedCharacters_ = unitsOf(text);
    setBox(text, cursor);
    // Recorded so that the next backspace counts from the loaded cursor.
    recordCursor();
}

void TextBoxModel::insert(const QString& value)
{
    if (value.isEmpty())
        return;
    const int size = int(typedCharacters_.size());
    // Without a cursor there is no place to insert at but the end.
    const int at = cursor() < 0 ? size : std::min(cursor(), size);
    const QStringList units = unitsOf(value);
    for (int i = 0; i < units.size(); ++i)
        typedCharacters_.insert(at + i, units[i]);
    // Example: "ab" inserted at 1 into "xyz" gives "xabyz" with the cursor at 3.
    writeList(at + int(units.size()));
    logDeveloper(u"Text on screen is "_s + text());
}

std::optional<QString> TextBoxModel::backspace(bool clampToList)
{
    // The recorded offset is used, not the live cursor. Example: with 3 entries and an offset of
    // 5, clamping removes index 2, while without clamping index 4 is out of range and nothing is
    // removed.
    const int offset = clampToList ? std::min(lastCursorOffset_, int(typedCharacters_.size())) : lastCursorOffset_;
    const int index = offset - 1;
    logDeveloper(u"Backspace is pressed by user at index :- "_s + QString::number(index));
    if (index < 0 || index >= typedCharacters_.size())
        return std::nullopt;
    const QString removed = typedCharacters_.takeAt(index);
    // The cursor lands where the removed entry stood.
    writeList(index);
    logDeveloper(u"Text on screen after backspace is "_s + text());
    return removed;
}

QString TextBoxModel::takeDeleted()
{
    const QString before = typedCharacters_.join(QString());
    // Example: before "abca" and box "aca" give counts a:2 and c:1. Walking "abca", the first a,
    // the c and the last a are struck, so "b" is returned.
    typedCharacters_ = unitsOf(text());
    // Each unit of the box strikes the first equal unit left in the old list: of every value the
    // first as many as the box holds go. Counted in one pass, not searched for unit by unit.
    std::unordered_map<char16_t, int> struck;
    for (const QChar unit : text())
        ++struck[unit.unicode()];
    QString removed;
    for (const QChar unit : before) {
        if (const auto it = struck.find(unit.unicode()); it != struck.end() && it->second > 0)
            --it->second;
        else
            removed += unit;
    }
    // Keeps the recorded offset inside the rebuilt list.
    lastCursorOffset_ = std::min(lastCursorOffset_, int(typedCharacters_.size()));
    return removed;
}

void TextBoxModel::applyEditingKey(BoxEditingKey key, bool control, bool select)
{
    TextBoxContent next = content_.value();
    // Without a cursor no key acts.
    if (next.base < 0)
        return;
    const int size = int(next.text.size());
    // When selecting, the move starts from the extent. Otherwise it starts from the base, and the
    // selection collapses.
    const int from = select ? next.extent : next.base;
    const bool collapsed = next.base == next.extent;
    const auto moveTo = [&](int offset) {
        // Moves past either edge stop there: Left at 0 stays at 0.
        next.extent = std::clamp(offset, 0, size);
        if (!select)
            next.base = next.extent;
    };
    switch (key) {
    case BoxEditingKey::left:
        moveTo(control ? previousWordStart(next.text, from) : from - 1);
        break;
    case BoxEditingKey::right:
        moveTo(control ? nextWordStart(next.text, from) : from + 1);
        break;
    case BoxEditingKey::up:
        moveTo(lineAbove(next.text, from));
        break;
    case BoxEditingKey::down:
        moveTo(lineBelow(next.text, from));
        break;
    case BoxEditingKey::home:
        moveTo(0);
        break;
    case BoxEditingKey::end:
        moveTo(size);
        break;
    case BoxEditingKey::backspace:
    case BoxEditingKey::deleteKey: {
        int start = std::min(next.base, next.extent);
        int end = std::max(next.base, next.extent);
        // A selection is removed whole; only a collapsed cursor reaches one unit, or to a word
        // boundary, beyond itself.
        if (collapsed) {
            if (key == BoxEditingKey::backspace)
                start = control ? previousWordStart(next.text, start) : start - 1;
            else
                end = control ? nextWordStart(next.text, end) : end + 1;
        }
        start = std::max(start, 0);
        end = std::min(end, size);
        if (start < end)
            next.text.remove(start, end - start);
        // Example: "hello world" with the cursor at 11 and Ctrl+Backspace removes "world" (6 to
        // 11) and leaves the cursor at 6.
        next.base = next.extent = std::max(0, std::min(start, int(next.text.size())));
        break;
    }
    }
    content_.set(std::move(next));
}

int TextBoxModel::previousWordStart(const QString& text, int from)
{
    int at = std::clamp(from, 0, int(text.size()));
    // Blanks are skipped first, then the word. In "ab cd", from 5 this gives 3, and from 3 it
    // gives 0.
    while (at > 0 && isBlank(text[at - 1]))
        --at;
    while (at > 0 && !isBlank(text[at - 1]))
        --at;
    return at;
}

int TextBoxModel::nextWordStart(const QString& text, int from)
{
    const int size = int(text.size());
    int at = std::clamp(from, 0, size);
    // Skips the rest of the word, then the blanks. In "ab cd", from 0 this gives 3.
    while (at < size && !isBlank(text[at]))
        ++at;
    while (at < size && isBlank(text[at]))
        ++at;
    return at;
}

// With no cursor (-1) the offset recorded is 0.
void TextBoxModel::recordCursor() { lastCursorOffset_ = std::clamp(cursor(), 0, int(text().size())); }

void TextBoxModel::writeList() { writeList(cursor()); }

// The box text is replaced by the joined list, and any selection collapses at the clamped cursor.
void TextBoxModel::writeList(int cursor) { setBox(typedCharacters_.join(QString()), cursor); }

void TextBoxModel::clearList()
{
    typedCharacters_.clear();
    // The box text is left as it is.
    lastCursorOffset_ = 0;
}

// The cursor goes to 0, not -1, so the box still has a cursor.
void TextBoxModel::clearBox() { setBox(QString(), 0); }

void TextBoxModel::takeListFromText() { typedCharacters_ = unitsOf(text()); }

std::optional<QString> TextBoxModel::takeTypedCharacterAt(int index)
{
    // Only the list changes; the box is not rewritten.
    if (index < 0 || index >= typedCharacters_.size())
        return std::nullopt;
    return typedCharacters_.takeAt(index);
}

}  // namespace tavrinex
