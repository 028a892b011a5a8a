/*
 * Supplies the lessons document limit by handing its environment variable, setting key, default
 * and label to byteLimitSetting.
 */
#include "core/util/content/lessons_document_byte_limit.h"

#include "core/util/settings/byte_limit_setting.h"

namespace tavrinex {

qint64 lessonsDocumentByteLimit()
{
    return byteLimitSetting("TAVRINEX_MAX_LESSONS_DOCUMENT_BYTES", QStringLiteral("max_lessons_document_bytes"),
                            defaultLessonsDocumentByteLimit, QStringLiteral("lessons document"));
}

}  // namespace tavrinex
