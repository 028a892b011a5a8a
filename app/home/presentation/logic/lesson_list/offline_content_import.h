#pragma once

#include "platform/file_picker.h"
#include "platform/lifetime_guard.h"

#include <QString>

#include <functional>
#include <memory>

namespace tavrinex {

class LessonListContentSync;
struct OfflinePackageDocuments;

// Loads a course without the server: the learner picks an offline content package, which is
// unmasked into the course's archive file and extracted like a downloaded archive. Its text
// files are read whole before the stored course is touched; then the content sync's own steps
// replace it (wipe, saves, local read, caches, ready list), publishing their records. Nothing it
// started runs after it is destroyed.
class OfflineContentImport {
public:
    OfflineContentImport(LessonListContentSync& contentSync, FilePicker& filePicker);
    ~OfflineContentImport();

    OfflineContentImport(const OfflineContentImport&) = delete;
    OfflineContentImport& operator=(const OfflineContentImport&) = delete;

    // The whole import for the stored course language; nothing without one.
    void syncDataOffline();
    // Lets the learner pick the package and writes it, unmasked, as the course's archive file:
    // true once written, false when cancelled or on any error (logged).
    void pickAndSaveZipFileChoosenFromFileManager(const QString& courseLanguage, std::function<void(bool)> completion);

private:
    void applyDataSourceChoiceAgain();
    void readPackageDocuments(const QString& courseLanguage);
    void replaceStoredCourse(const QString& courseLanguage, std::shared_ptr<OfflinePackageDocuments> documents);
    void fail(const QString& logLine);

    LessonListContentSync& contentSync_;
    FilePicker& filePicker_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
