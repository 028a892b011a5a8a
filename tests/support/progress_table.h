#pragma once

#include "core/database/tables/user_progress_table.h"

#include <vector>

namespace tavrinex::testing {

// An empty progress table, with no unsent progress, in the UI thread's database object, whose file lies in a temporary
// application support directory kept for the whole test program (the object keeps the file it
// opened first).
class ProgressTable {
public:
    ProgressTable();

    void insert(const UserProgressTableCompanion& row);
    std::vector<UserProgressTableData> rows() const;
    // A complete row of that language on sub-lesson `subLessonId`.
    static UserProgressTableCompanion row(const QString& language, const QString& subLessonId);
};

}  // namespace tavrinex::testing
