#include "core/util/http/body_file.h"

#include "platform/unwritable_storage_error.h"

#include <QDir>
#include <QTemporaryFile>

#include <system_error>

namespace tavrinex {
namespace {

// A temporary folder without room fails like a full profile, naming that folder.
UnwritableStorageError unstored(const QString& why)
{
    return UnwritableStorageError(why, QDir::tempPath());
}

UnwritableStorageError unstored(const std::filesystem::path& path)
{
    return unstored(QStringLiteral("The answer could not be stored in ") + QString::fromStdU16String(path.u16string()));
}

const QString namePrefix = QStringLiteral("tavrinex-answer-");

}  // namespace

QString BodyFile::nameFilter() { return namePrefix + u'*'; }

std::shared_ptr<BodyFile> BodyFile::create()
{
    // The name comes from QTemporaryFile, which creates the file for its owner only; the file is
    // then written and removed by plain file calls, which any thread may make.
    QTemporaryFile named(QDir(QDir::tempPath()).filePath(namePrefix + QStringLiteral("XXXXXX")));
    if (!named.open())
        throw unstored(QStringLiteral("No temporary file for the answer: ") + named.errorString());
    std::shared_ptr<BodyFile> file(new BodyFile(std::filesystem::path(named.fileName().toStdU16String())));
    named.setAutoRemove(false);  // the file's own from here on
    file->inUse_ = std::make_unique<FileInUseMark>(named.fileName());
    return file;
}

BodyFile::BodyFile(std::filesystem::path path) : path_(std::move(path)), writer_(path_, std::ios::binary | std::ios::trunc)
{
    if (!writer_)
        throw unstored(path_);
}

BodyFile::~BodyFile()
{
    writer_.close();
    inUse_.reset();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

void BodyFile::append(const char* bytes, std::size_t count)
{
    if (!writer_.write(bytes, std::streamsize(count)))
        throw unstored(path_);
}

void BodyFile::close()
{
    writer_.close();
    if (writer_.fail())
        throw unstored(path_);
}

}  // namespace tavrinex
