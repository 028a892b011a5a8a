#pragma once

#include <QString>

namespace tavrinex {

// One setting of the application: the environment variable when it is set, else the key in the
// file "server.ini" in the application support directory, else empty.
QString appSetting(const char* environmentVariable, const QString& fileKey);

}  // namespace tavrinex
