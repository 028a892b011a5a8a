#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest show a QString as its text in failure messages, not as UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
