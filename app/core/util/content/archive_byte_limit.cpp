#include "core/util/content/archive_byte_limit.h"

#include "core/util/settings/app_setting.h"
#include "core/util/configuration/number_text.h"
#include "core/util/content/zip_extraction.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

qint64 archiveByteLimit()
{
    const QString text = appSetting("TAVRINEX_MAX_ARCHIVE_BYTES", QStringLiteral("max_archive_bytes"));
    if (text.isEmpty())
        return defaultMaxExtractedBytes;
    const std::optional<qint64> limit = decimalInteger(text);
    if (limit && *limit > 0)
        return *limit;
    logDeveloper(QStringLiteral("Warning: the archive size bound \"%1\" is not a positive number of bytes; using %2")
                     .arg(text)
                     .arg(defaultMaxExtractedBytes));
    return defaultMaxExtractedBytes;
}

}  // namespace tavrinex
