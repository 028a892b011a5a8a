#pragma once

#include <QString>

namespace tavrinex {

// A size bound read through appSetting: the environment variable, else the key in "server.ini",
// else `fallback`. A value that is not a positive whole number is logged and `fallback` is used.
// `what` names the bound in that log line.
qint64 byteLimitSetting(const char* environmentVariable, const QString& fileKey, qint64 fallback, const QString& what);

}  // namespace tavrinex
