#pragma once

#include <QString>

namespace tavrinex {

// Marks a file as in use by this process for as long as the mark lives (an operating-system
// lock, which ends with the process however it ends), so that removeFilesInUseByNobody, run by
// another copy, leaves it alone. On Windows an open file cannot be removed anyway, and the mark
// does nothing.
class FileInUseMark {
public:
    explicit FileInUseMark(const QString& path);
    ~FileInUseMark();

    FileInUseMark(const FileInUseMark&) = delete;
    FileInUseMark& operator=(const FileInUseMark&) = delete;

private:
    int descriptor_ = -1;
};

// Removes the files in `folder` whose names match `nameFilter` (a wildcard) that no running
// process marks as in use: what a killed program left. Links and folders are left alone.
// Returns how many were removed.
int removeFilesInUseByNobody(const QString& folder, const QString& nameFilter);

}  // namespace tavrinex
