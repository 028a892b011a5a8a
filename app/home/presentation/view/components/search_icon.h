#pragma once

class QLineEdit;

namespace tavrinex {

// The magnifying glass at the start of a search field. The field's own name says what it is, so
// the picture is hidden from the screen reader.
void showSearchIcon(QLineEdit& field);

}  // namespace tavrinex
