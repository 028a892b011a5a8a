#pragma once

#include "home/domain/entity/lesson_model_base_entity.h"
#include "home/domain/entity/other_master_model_base_entity.h"
#include "platform/app_error.h"

#include <QString>

namespace tavrinex {

// The lessons and the configuration document an offline content package carries as text files.
struct OfflinePackageDocuments {
    LessonModelBaseEntity lessons;
    OtherMasterModelBaseEntity configuration;
};

// A text file of the package that is missing or not UTF-8.
class UnreadablePackageFile : public AppError {
public:
    using AppError::AppError;
};

// Reads the extracted package in `contentFolder` (a content path ending with a backslash):
// "Lesson.txt", then the seven configuration files in their fixed order, each whole and as
// strict UTF-8. Each configuration file is an object of its own whose members join the
// configuration document; an empty file adds nothing. Throws UnreadablePackageFile for a
// file missing or not UTF-8, AppError for one that is not a JSON object of the expected form.
OfflinePackageDocuments readOfflinePackageDocuments(const QString& contentFolder);

// Removes the package's text files from `contentFolder`. The extraction keeps the files it does
// not replace, so without this a package lacking a file would be read with an earlier one's.
void removeOfflinePackageDocuments(const QString& contentFolder);

}  // namespace tavrinex
