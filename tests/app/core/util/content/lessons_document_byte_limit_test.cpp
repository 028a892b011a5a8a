/*
 * Checks the order lessonsDocumentByteLimit reads from: the environment variable first, then
 * max_lessons_document_bytes in server.ini inside the support folder, then 512 MiB.
 */
#include "core/util/content/lessons_document_byte_limit.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

TEST(LessonsDocumentByteLimit, ReadFromTheEnvironmentOrServerIniElse512MiB)
{
    QTemporaryDir support;
    qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
    // With an empty support folder the default applies: 512 << 20 is 536870912 bytes.
    EXPECT_EQ(lessonsDocumentByteLimit(), qint64(512) << 20);

    QSettings(support.filePath("server.ini"), QSettings::IniFormat).setValue("max_lessons_document_bytes", "5000");
    EXPECT_EQ(lessonsDocumentByteLimit(), 5000);
    qputenv("TAVRINEX_MAX_LESSONS_DOCUMENT_BYTES", "7000");
    EXPECT_EQ(lessonsDocumentByteLimit(), 7000);
    qputenv("TAVRINEX_MAX_LESSONS_DOCUMENT_BYTES", "none");
    // An environment value that is not a number gives the default, not the 5000 still set in
    // server.ini.
    EXPECT_EQ(lessonsDocumentByteLimit(), qint64(512) << 20);

    // Both variables are cleared so later tests start without them.
    qunsetenv("TAVRINEX_MAX_LESSONS_DOCUMENT_BYTES");
    qunsetenv("TAVRINEX_SUPPORT_DIR");
}

}  // namespace
}  // namespace tavrinex
