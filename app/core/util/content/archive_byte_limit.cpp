/*
 * Supplies the archive unpack limit by handing its environment variable, setting key, default and
 * label to the shared byteLimitSetting reader.
 */
#include "core/util/content/archive_byte_limit.h"

#include "core/util/content/zip_extraction.h"
#include "core/util/settings/byte_limit_setting.h"

namespace tavrinex {

qint64 archiveByteLimit()
{
    return byteLimitSetting("TAVRINEX_MAX_ARCHIVE_BYTES", QStringLiteral("max_archive_bytes"), defaultMaxExtractedBytes,
                            QStringLiteral("archive"));
}

}  // namespace tavrinex
