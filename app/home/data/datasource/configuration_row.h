#pragma once

#include <QString>

namespace tavrinex {

// A configuration row with its fixed columns set: created_at and updated_at "null" where the
// table has them, and the course language code as the save was given it.
template <typename Companion>
Companion configurationRow(const QString& courseLanguage)
{
    Companion row;
    if constexpr (requires { row.createdAt; }) {
        row.createdAt = QStringLiteral("null");
        row.updatedAt = QStringLiteral("null");
    }
    row.courseLanguageId = courseLanguage;
    return row;
}

}  // namespace tavrinex
