#pragma once

#include <QString>

namespace tavrinex {

// Creates `path` as an empty file unless something is there already, readable and writable by
// its owner only (0600 on POSIX): for the files that hold the learner's personal data, before
// their writer first opens them. SQLite and QSettings keep the permissions of a file they find.
// On Windows nothing is done: a new file takes the access its folder passes on, and the
// application support folder in the user's profile admits only the user, the administrators and
// the system. A file that cannot be created is left to the writer, which then reports it.
void createOwnerOnlyFile(const QString& path);

// Takes every permission but the owner's from the files directly in `folder` (links and folders
// are left alone): a profile made by an earlier version, which made its files readable by
// everyone. Nothing on Windows, as above.
void restrictFilesToOwner(const QString& folder);

}  // namespace tavrinex
