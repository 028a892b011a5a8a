#pragma once

#include "platform/observable.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrinex {

// What the text box shows: its text and selection (base and extent offsets; -1 while the box
// has no cursor).
struct TextBoxContent {
    QString text;
    int base = -1;
    int extent = -1;

    int cursor() const { return base; }
    bool operator==(const TextBoxContent&) const = default;
};

// A selection of the box (base and extent offsets); -1 for both while it is unset, so the box
// shows no cursor until it gets the focus again.
struct TextSelection {
    int base = -1;
    int extent = -1;

    static TextSelection caret(int offset) { return {offset, offset}; }
    bool isSet() const { return base >= 0; }
    bool operator==(const TextSelection&) const = default;
};

// The box's own editing keys, applied at key-down as a text field applies them; Up and Down
// only in a box of several lines.
enum class BoxEditingKey { left, right, up, down, home, end, backspace, deleteKey };

// The lesson's text box and the lesson's own copy of what was typed into it: typedCharacters
// holds one entry per UTF-16 unit of the box text, so a cursor offset indexes it directly, and
// lastCursorOffset is where the cursor stood after the last handled key-up.
class TextBoxModel {
public:
    Observable<TextBoxContent>& content() { return content_; }
    const QString& text() const { return content_.value().text; }
    int cursor() const { return content_.value().base; }
    const QStringList& typedCharacters() const { return typedCharacters_; }
    int lastCursorOffset() const { return lastCursorOffset_; }

    // The box takes text (not the list), the cursor collapsed at `cursor`, clamped to the text.
    void setBox(const QString& text, int cursor);
    // The box gets the focus (again): a box without a cursor gets it at the end of its text.
    void placeCursorIfNone();
    // The whole text replaced, as through the box's editing controller: the selection is unset.
    void replaceText(const QString& text);
    TextSelection selection() const { return {content_.value().base, content_.value().extent}; }
    // Offsets beyond the text are clamped to it; an unset selection stays unset.
    void setSelection(TextSelection selection);
    // A task's starting text: box and list take it, the cursor collapsed at `cursor` (clamped)
    // and recorded.
    void load(const QString& text, int cursor);

    // Inserts a layout value at the cursor (at the list's end when the cursor lies beyond it, or
    // while the box has no cursor); the cursor goes after the whole value.
    void insert(const QString& value);
    // Removes the entry before lastCursorOffset and writes the list into the box; the removed
    // entry, nothing when there is none. An offset beyond the list removes nothing, or with
    // clampToList the list's last entry.
    std::optional<QString> backspace(bool clampToList = false);
    // After the box has deleted on its own: the list rebuilt from the box, and what the box
    // took out of it, joined.
    QString takeDeleted();
    // Applies a key the box handles itself; with select, Left and Right move the extent only.
    void applyEditingKey(BoxEditingKey key, bool control, bool select);
    // Ctrl+Left and Ctrl+Right as the box moves by words.
    static int previousWordStart(const QString& text, int from);
    static int nextWordStart(const QString& text, int from);

    void recordCursor();
    // Writes the list back into the box, undoing what the box did with a key.
    void writeList();
    // ... with the cursor at `cursor`, clamped to the text.
    void writeList(int cursor);
    // The answer is judged: the list starts again, the box keeps its text until cleared.
    void clearList();
    void clearBox();
    // The list is the box's text, one entry per UTF-16 unit.
    void takeListFromText();
    // Takes the entry at index out of the list; nothing outside it.
    std::optional<QString> takeTypedCharacterAt(int index);

private:
    Observable<TextBoxContent> content_{TextBoxContent{}};
    QStringList typedCharacters_;
    int lastCursorOffset_ = 0;
};

}  // namespace tavrinex
