#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// The key identity a sub-task's expected input names, in the stored course's tables (the German
// ones for "de"): its label trimmed ("Enter", " Enter "), else its lower-case name ("ENTER").
std::optional<QString> expectedKeyCode(const QString& expectedInput);

}  // namespace tavrinex
