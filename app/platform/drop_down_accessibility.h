#pragma once

namespace tavrinex {

// Makes the screen reader name a drop-down by its label and then say its value, on Linux as on
// Windows. Qt 6.4 on Unix reports a combo box's current text as its name (leaving the label to a
// labelled-by relation, which the program's labels do not set), so Orca said "Select combo box"
// for the date of birth and never "Date". Every QComboBox then reports its accessible name (or
// its buddy label) as its name and the shown text as its value and its text (Orca says "Date
// combo box", then the value); one without a name keeps the value as its name, as before. Its
// list, state and actions stay Qt's; what it shows does not change. Installing it again keeps
// the one installed.
void nameDropDownsByLabel();

}  // namespace tavrinex
