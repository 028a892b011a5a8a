/*
 * Turns a setting's text into a positive byte count, using the fallback when the text is unset or
 * unusable.
 */
#include "core/util/settings/byte_limit_setting.h"

#include "core/util/configuration/number_text.h"
#include "core/util/settings/app_setting.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

qint64 byteLimitSetting(const char* environmentVariable, const QString& fileKey, qint64 fallback, const QString& what)
{
    const QString text = appSetting(environmentVariable, fileKey);
    // An unset value returns the fallback silently; only a value that was set but is unusable is
    // logged.
    if (text.isEmpty())
        return fallback;
    const std::optional<qint64> limit = decimalInteger(text);
    // Zero and negative numbers are rejected like non-numbers: "0" or "-5" logs the warning and
    // returns the fallback.
    if (limit && *limit > 0)
        return *limit;
    logDeveloper(QStringLiteral("Warning: the %1 size bound \"%2\" is not a positive number of bytes; using %3")
                     .arg(what, text)
                     .arg(fallback));
    return fallback;
}

}  // namespace tavrinex
