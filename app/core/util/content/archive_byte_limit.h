#pragma once

#include <QtGlobal>

namespace tavrinex {

// The most that one downloaded archive may unpack to, in bytes: TAVRINEX_MAX_ARCHIVE_BYTES, else
// max_archive_bytes in "server.ini" (see appSetting), else defaultMaxExtractedBytes. A value that
// is not a positive whole number is logged and the default is used.
qint64 archiveByteLimit();

}  // namespace tavrinex
