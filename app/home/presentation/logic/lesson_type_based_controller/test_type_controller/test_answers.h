#pragma once

#include <QString>

namespace tavrinex {

// Character and word tests: the expected input without white space at its ends, and the box
// exactly as it stands (a blank typed before the word makes the answer wrong).
bool isExactTestAnswer(const QString& expectedInput, const QString& box);

// The character editing test compares the texts with every blank (U+0020) removed; the box is
// then trimmed of white space at its ends, the expected input is not.
QString learnerTextOfEditingTest(const QString& box);
QString expectedTextOfEditingTest(const QString& expectedInput);

// The line editing test's answer: the box trimmed as a whole, its lines joined by " | ", every
// line but the last without its danda "।"; the lines themselves are not trimmed.
QString lineEditingAnswer(const QString& box);

}  // namespace tavrinex
