#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tavrinex {

// Content paths are texts joined with backslashes; this is the form the file system takes.
QString toFileSystemPath(const QString& path);

// The levels joined as a folder path: each one followed by a backslash.
QString folderPath(const QStringList& levels);

// The folders from the application support directory down to where a course's archive is
// extracted: "Tavrin", "TavrinContent", "(<code>)", "Tavrin-Data(<code>)".
QStringList courseDataFolders(const QString& code);

// Where a course's audio archive is downloaded, named by the code as given:
// <support>\Tavrin\<code>\ and the file "Tavrin-Data(<code>).zip".
QString courseArchiveFolder(const QString& applicationSupport, const QString& code);
QString courseArchiveFileName(const QString& code);
// Where that archive is extracted: <support>\Tavrin\TavrinContent\(<code>)\Tavrin-Data(<code>)\.
QString courseExtractionFolder(const QString& applicationSupport, const QString& code);

// The content folder of a course below the application support directory, followed by the
// sub-folders, every level ending with a backslash:
// <support>\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\hindi\<sub-folders>\. `lowerCaseCode` is
// compared as given ("hi", "en_mr", ...); none for a code the content does not know.
std::optional<QString> courseContentFolder(const QString& applicationSupport, const QString& lowerCaseCode,
                                           const QStringList& subFolders);

// True for a bare file name: not empty, no separator, no drive, not "." or "..".
bool isPlainFileName(const QString& fileName);

// The whole file `fileName` inside `folder` (a folder path ending with a backslash). Names come
// from downloaded content: one that is not a plain file name could reach outside the folder, so
// it reads as a missing file (none).
std::optional<QByteArray> readContentFile(const QString& folder, const QString& fileName);

// The same file opened for reading piece by piece; none as above.
std::unique_ptr<QFile> openContentFile(const QString& folder, const QString& fileName);

}  // namespace tavrinex
