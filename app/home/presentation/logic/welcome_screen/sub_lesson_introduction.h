#pragma once

#include "core/util/common_functions/common_function_util.h"

#include <QString>

namespace tavrinex {

// What the welcome screen makes of the running sub-lesson's lesson type and progress.

// The family a lesson type's name belongs to, tested in this order on the trimmed, lower-cased
// name: "practice", "test" (no family of its own), "acquaintance", "help".
enum class SubLessonFamily { none, practice, test, acquaintance, help };
SubLessonFamily subLessonFamily(const QString& lessonTypeName);

// A key-acquaintance sub-lesson starts by itself, except the ones on rows 5 and 6.
bool startsWithoutEnter(const QString& routeName, const QString& title);
// The lessons whose own keys would clash with the double-tapped shortcut keys.
bool ignoresDoubleTappedShortcuts(const QString& routeName);

// A whole number without decimals (also when it was computed as a real), any other with two.
QString percentageText(const IntegerOrReal& percentage);
double percentageValue(const IntegerOrReal& percentage);

}  // namespace tavrinex
