#pragma once

class QProgressBar;
class QString;
class QWidget;

namespace tavrinex {

class AnnouncementField;

// The busy indicator of a server list's first load and of its trailing loading row.
QProgressBar* listSpinner(QWidget* parent);
// A list's empty or failure text: a bold read-only line the screen reader reads when focused.
AnnouncementField* listStatusLine(const QString& text, QWidget* parent);

}  // namespace tavrinex
