#pragma once

#include <QString>

namespace tavrinex {

// The application's directories. The environment variables TAVRINEX_SUPPORT_DIR and
// TAVRINEX_DOWNLOADS_DIR replace them, so tests and the local demo never touch a real profile.
// Both are created when missing; paths carry no trailing separator.
namespace AppDirectories {
QString applicationSupport();
QString downloads();
}  // namespace AppDirectories

}  // namespace tavrinex
