#pragma once

namespace tavrinex {

// Makes the screen reader read a filled single-line field whole. Qt 6.4's own interface for a
// QLineEdit tells its text attributes as a run of no length at the asked offset, and Orca 43 ends
// the line it speaks at the end of the last run, so "Asha" was read "Ash". Every QLineEdit is
// then told as Qt tells it, but with its text as one run of attributes from start to end. A
// field that hides its characters (a password) tells nothing more than before. Hidden fields stay
// hidden. Installing it again keeps the one installed.
void readLineEditsWhole();

}  // namespace tavrinex
