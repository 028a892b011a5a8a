/*
 * Builds offline content packages for tests from the sample "HI" course. It reads that course's
 * JSON files, turns each one into a zip entry, and writes the entries as a zip archive that is
 * then masked into the package file.
 */
#include "support/offline_package.h"

#include "core/util/content/package_mask.h"
#include "core/util/http/json_document.h"
#include "fake_server/sample_course_routes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tavrinex::testing {
namespace {

// Paths lie in the "HI" subfolder of the sample course folder.
QString sampleCourseFile(const std::string& name)
{
    return QString::fromStdString(fake::sampleCourseFolder() + "/HI/" + name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // EXPECT rather than ASSERT lets the test go on; a file that would not open yields empty
    // bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

ZipEntry textFile(const char* name, const JsonValue& value)
{
    // The JSON is serialised with an indent of one.
    return {name, QByteArray::fromStdString(value.dump(1))};
}

}  // namespace

QString sampleOfflinePackage() { return sampleCourseFile(fake::offlinePackageName("HI")); }

std::vector<ZipEntry> samplePackageTextFiles()
{
    // The configuration document is read once, and each table file takes one member of it.
    const JsonValue configuration = parseJsonDocument(readAll(sampleCourseFile("other_master.json")).toStdString());
    std::vector<ZipEntry> files{
        textFile("Lesson.txt", parseJsonDocument(readAll(sampleCourseFile("lessons.json")).toStdString()))};
    const std::pair<const char*, const char*> tables[] = {
        {"Character.txt", "characters"},
        {"Keystroke.txt", "keystrokes"},
        {"Game.txt", "games"},
        {"DubiousKey.txt", "dubious_key"},
        {"MessageCategory.txt", "message_categories"},
        {"SoundConfiguration.txt", "sound_configurations"},
        {"Configuration.txt", "configuration"},
    };
    for (const auto& [file, member] : tables) {
        // Each file is an object holding only that member, under its own name.
        JsonValue table = JsonValue::object();
        table[member] = configuration.at(member);
        files.push_back(textFile(file, table));
    }
    return files;
}

void writeOfflinePackage(const QString& path, const std::vector<ZipEntry>& entries)
{
    // The plain archive is written next to the target, masked with packageMaskByte into the
    // package, and then deleted.
    const QString archive = path + ".plain";
    writeZipArchive(archive, entries);
    QFile package(path);
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.write(logicalOperatorEncrypt(readAll(archive), packageMaskByte));
    QFile::remove(archive);
}

}  // namespace tavrinex::testing
