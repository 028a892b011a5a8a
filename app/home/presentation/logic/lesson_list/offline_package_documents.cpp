#include "home/presentation/logic/lesson_list/offline_package_documents.h"

#include "core/util/content/content_file.h"
#include "core/util/http/json_document.h"
#include "core/util/http/json_document_check.h"
#include "home/data/model/lesson_data_model.h"
#include "home/data/model/othermaster_data_model.h"
#include "platform/diagnostic_log.h"

#include <QFile>
#include <QStringDecoder>

#include <string>

namespace tavrinex {
namespace {

const QString lessonFileName = QStringLiteral("Lesson.txt");

// The configuration document's parts, in the order they are read.
const QString otherMasterFileNames[] = {
    QStringLiteral("Character.txt"),       QStringLiteral("Keystroke.txt"),
    QStringLiteral("Game.txt"),            QStringLiteral("DubiousKey.txt"),
    QStringLiteral("MessageCategory.txt"), QStringLiteral("SoundConfiguration.txt"),
    QStringLiteral("Configuration.txt"),
};

// The file's whole text, trimmed; malformed UTF-8 makes it unreadable.
QString readPackageText(const QString& folder, const QString& fileName)
{
    const QString path = toFileSystemPath(folder + fileName);
    const std::optional<QByteArray> bytes = readContentFile(folder, fileName);
    if (!bytes)
        throw UnreadablePackageFile(QStringLiteral("Cannot open file, path = '") + path + u'\'');
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        throw UnreadablePackageFile(QStringLiteral("Invalid UTF-8 data, path = '") + path + u'\'');
    return text.trimmed();
}

JsonValue parseObject(const QString& text, const QString& fileName)
{
    JsonValue value;
    try {
        value = parseJsonDocument(text.toStdString());
    } catch (const AppError& error) {
        throw AppError(fileName + QStringLiteral(": ") + error.message());
    }
    if (!value.is_object())
        throw AppError(fileName + QStringLiteral(" does not hold a JSON object"));
    return value;
}

// The lessons file's text, checked to be a JSON object but not yet decoded: the lessons are
// decoded from it one at a time.
std::string checkedObjectText(const QString& text, const QString& fileName)
{
    std::string utf8 = text.toStdString();
    try {
        checkJsonDocument(utf8);
    } catch (const AppError& error) {
        throw AppError(fileName + QStringLiteral(": ") + error.message());
    }
    if (utf8.empty() || utf8.front() != '{')  // the text is trimmed, so its first character tells
        throw AppError(fileName + QStringLiteral(" does not hold a JSON object"));
    return utf8;
}

template <typename Decode>
auto decodeModel(const QString& source, Decode&& decode) -> decltype(decode())
{
    try {
        return decode();
    } catch (const std::exception& error) {
        throw AppError(source + QStringLiteral(": ") + QString::fromUtf8(error.what()));
    }
}

// Each file is parsed alone, so one file's text can never change how another's is read.
JsonValue readConfigurationDocument(const QString& folder)
{
    JsonValue document = JsonValue::object();
    for (const QString& fileName : otherMasterFileNames) {
        logDeveloper(fileName + QStringLiteral(" file started operating ****************"));
        const QString text = readPackageText(folder, fileName);
        logDeveloper(fileName + QStringLiteral(" is now closed"));
        if (!text.isEmpty())
            document.update(parseObject(text, fileName));
    }
    return document;
}

}  // namespace

OfflinePackageDocuments readOfflinePackageDocuments(const QString& contentFolder)
{
    const std::string lessonText = checkedObjectText(readPackageText(contentFolder, lessonFileName), lessonFileName);
    logDeveloper(lessonFileName + QStringLiteral(" is now closed"));
    const JsonValue configuration = readConfigurationDocument(contentFolder);
    return {decodeModel(lessonFileName, [&] { return lesson_data_model::decodeLessonModel(lessonText); }),
            decodeModel(QStringLiteral("the configuration"),
                        [&] { return othermaster_data_model::OtherMasterModel::fromJson(configuration); })};
}

void removeOfflinePackageDocuments(const QString& contentFolder)
{
    QFile::remove(toFileSystemPath(contentFolder + lessonFileName));
    for (const QString& fileName : otherMasterFileNames)
        QFile::remove(toFileSystemPath(contentFolder + fileName));
}

}  // namespace tavrinex
