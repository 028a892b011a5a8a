#pragma once

class QString;
class QWidget;

namespace tavrinex {

class AnnouncementField;

// The line under a form that says why it refused: small red type, centred, hidden while there
// is nothing to say. It is an announcement, so the screen reader reads it once it has the focus.
AnnouncementField* refusalLine(QWidget* parent);

// Shows `text` on the line, or hides the line for "".
void showRefusal(AnnouncementField& line, const QString& text);

// Gives the shown line the focus, so the refusal is heard as it comes (again on every refusal,
// also one that repeats the text already shown).
void announceRefusal(AnnouncementField& line);

}  // namespace tavrinex
