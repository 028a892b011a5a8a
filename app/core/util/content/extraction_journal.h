#pragma once

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavrinex {

// Makes the changes of one archive extraction inside `folder` and remembers them, so that a
// refused extraction leaves the folder as it was: unless `commit` is called, the destructor
// removes the files and folders it made and puts back the files they replaced. A replaced file
// is only moved aside (renamed into a hidden folder inside `folder`), so this costs no space.
class ExtractionJournal {
public:
    explicit ExtractionJournal(QString folder);
    ~ExtractionJournal();

    ExtractionJournal(const ExtractionJournal&) = delete;
    ExtractionJournal& operator=(const ExtractionJournal&) = delete;

    // Creates the folder with its missing parents. Throws AppError when it cannot.
    void makeFolder(const QString& path);
    // A new file open for writing at `path`, whose parent exists. A file or link already there is
    // moved aside (removed when this extraction wrote it). Throws AppError when it cannot.
    std::unique_ptr<QFile> createFile(const QString& path);
    // Keeps every change; the moved-aside files are deleted.
    void commit();

private:
    void setAside(const QString& path);
    void rollBack();

    QString folder_;
    QStringList madeFolders_;  // in the order made, parents first
    QSet<QString> writtenFiles_;
    std::vector<std::pair<QString, QString>> setAsideFiles_;  // original path, where it waits
    std::optional<QTemporaryDir> setAsideFolder_;
    bool committed_ = false;
};

}  // namespace tavrinex
