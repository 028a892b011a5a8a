#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// How the label table is searched: with the input trimmed, or as written.
enum class ExpectedLabel { trimmed, asWritten };

// The key identity a sub-task's expected input names, in the stored course's tables (the German
// ones for "de"): its label trimmed ("Enter", " Enter "), else its lower-case name ("ENTER").
std::optional<QString> expectedKeyCode(const QString& expectedInput, ExpectedLabel label = ExpectedLabel::trimmed);

}  // namespace tavrinex
