#include "home/presentation/logic/lesson_list/offline_package_documents.h"

#include "core/util/content/content_file.h"
#include "core/util/http/json_document.h"
#include "core/util/http/json_document_check.h"
#include "home/data/model/lesson_model_file.h"
#include "home/data/model/othermaster_data_model.h"
#include "platform/diagnostic_log.h"

#include <QFile>
#include <QStringDecoder>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

UnreadablePackageFile missingFile(const QString& path)
{
    return UnreadablePackageFile(QStringLiteral("Cannot open file, path = '") + path + u'\'');
}

UnreadablePackageFile notUtf8(const QString& path)
{
    return UnreadablePackageFile(QStringLiteral("Invalid UTF-8 data, path = '") + path + u'\'');
}

// The file's whole text, trimmed; malformed UTF-8 makes it unreadable.
QString readPackageText(const QString& folder, const QString& fileName)
{
    const QString path = toFileSystemPath(folder + fileName);
    const std::optional<QByteArray> bytes = readContentFile(folder, fileName);
    if (!bytes)
        throw missingFile(path);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        throw notUtf8(path);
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

// A checked document's first character, past a byte order mark and blanks.
char firstCharacter(const std::filesystem::path& path)
{
    std::ifstream file = openJsonDocumentFile(path);
    if (file.peek() == 0xEF)
        file.ignore(3);  // a whole mark: the document passed the parser
    char c = 0;
    while (file.get(c) && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
    }
    return c;
}

// The lessons file copied, as it is read, into a file of its own, checked to be strict UTF-8 and
// a JSON object: the course's lessons are decoded from the copy one at a time while they are
// saved, and never held all at once.
std::shared_ptr<const BodyFile> copiedLessonFile(const QString& folder, const QString& fileName)
{
    const QString path = toFileSystemPath(folder + fileName);
    const std::unique_ptr<QFile> source = openContentFile(folder, fileName);
    if (!source)
        throw missingFile(path);
    const std::shared_ptr<BodyFile> copy = BodyFile::create();
    QStringDecoder decoder(QStringDecoder::Utf8);
    std::vector<char> piece(std::size_t(1) << 16);
    for (qint64 read; (read = source->read(piece.data(), qint64(piece.size()))) > 0;) {
        const QString checkedOnly = decoder.decode(QByteArrayView(piece.data(), read));  // converted when taken
        copy->append(piece.data(), std::size_t(read));
    }
    if (decoder.hasError())
        throw notUtf8(path);
    copy->close();
    try {
        checkJsonDocumentFile(copy->path());
    } catch (const AppError& error) {
        throw AppError(fileName + QStringLiteral(": ") + error.message());
    }
    if (firstCharacter(copy->path()) != '{')
        throw AppError(fileName + QStringLiteral(" does not hold a JSON object"));
    return copy;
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
    std::shared_ptr<const BodyFile> lessonFile = copiedLessonFile(contentFolder, lessonFileName);
    logDeveloper(lessonFileName + QStringLiteral(" is now closed"));
    const JsonValue configuration = readConfigurationDocument(contentFolder);
    return {decodeModel(lessonFileName, [&] { return lesson_data_model::decodeLessonModelFile(std::move(lessonFile)); }),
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
