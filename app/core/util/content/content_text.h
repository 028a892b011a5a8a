#pragma once

#include <QString>

namespace tavrinex {

// The content tables write "null", in any letter case, where a text or a recording name has no
// value. These are the one place that reading is decided.

// The text of a content column: empty for "null", so it is never shown or spoken.
inline QString contentText(const QString& column)
{
    return column.compare(QStringLiteral("null"), Qt::CaseInsensitive) == 0 ? QString() : column;
}

// Whether a recording column names a file.
inline bool namesRecording(const QString& fileName) { return !contentText(fileName).isEmpty(); }

}  // namespace tavrinex
