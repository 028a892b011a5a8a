#pragma once

#include <QString>

namespace tavrinex {

// The application's directories. The environment variables TAVRINEX_SUPPORT_DIR and
// TAVRINEX_DOWNLOADS_DIR replace them, so tests and the local demo never touch a real profile.
// Both are created when missing; paths carry no trailing separator.
namespace AppDirectories {
QString applicationSupport();
QString downloads();
// Where the downloads folder is (or would be), without creating it: a file the learner asked for
// goes only into a folder that exists.
QString downloadsLocation();
// Whether the application can store files in `folder`: it is a folder and takes a new file with
// a byte in it (a read-only profile or a full disk refuses it). The trial file is removed again;
// nothing already in the folder is touched.
bool isWritable(const QString& folder);
}  // namespace AppDirectories

}  // namespace tavrinex
