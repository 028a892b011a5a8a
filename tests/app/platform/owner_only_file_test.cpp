/*
 * Tests that restrictFilesToOwner clears group and other permission bits on the files in a profile
 * folder while keeping the owner's bits, and leaves a linked file outside the folder and a
 * subfolder with their modes unchanged.
 */
#include "platform/owner_only_file.h"

#include "support/file_mode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

// ASSERT in a void helper only returns from the helper; the calling test goes on.
void writeFile(const QString& path, int mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

TEST(OwnerOnlyFiles, TheProfilesFilesLoseEveryoneElsesPermissionsAndNothingOutsideIsTouched)
{
    QTemporaryDir profile;
    QTemporaryDir outside;
    // Each pair is the mode written and the mode expected after: 0644 becomes 0600, and 0444
    // becomes 0400, keeping the owner read-only.
    const std::pair<const char*, std::pair<int, int>> files[] = {
        {"preferences.ini", {0644, 0600}},
        {"tavrin_database_client_release_2", {0664, 0600}},
        {"tavrin_database_client_release_2-journal", {0666, 0600}},
        {"read-only", {0444, 0400}},
        {"already owner-only", {0600, 0600}},
    };
    for (const auto& [name, modes] : files)
        writeFile(profile.filePath(name), modes.first);
    const QString linkedFile = outside.filePath("linked");
    writeFile(linkedFile, 0644);
    ASSERT_TRUE(QFile::link(linkedFile, profile.filePath("a link")));
    ASSERT_TRUE(QDir().mkpath(profile.filePath("Tavrin")));
    ASSERT_EQ(::chmod(QFile::encodeName(profile.filePath("Tavrin")).constData(), 0755), 0);

    restrictFilesToOwner(profile.path());

    for (const auto& [name, modes] : files)
        EXPECT_EQ(tavrinex::testing::fileMode(profile.filePath(name)), modes.second) << name;
    // The link is not followed: its target outside keeps 0644.
    EXPECT_EQ(tavrinex::testing::fileMode(linkedFile), 0644);
    // Folders keep their mode; only files lose bits.
    EXPECT_EQ(tavrinex::testing::fileMode(profile.filePath("Tavrin")), 0755);
}

}  // namespace
