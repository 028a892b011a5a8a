#pragma once

#include "core/util/text/date_time.h"
#include "core/util/http/json_document.h"

#include <QString>

#include <cstdint>

namespace tavrinex {

// One support request to the maker as the server keeps it.
struct ContactDovrelDetailsModel {
    std::int64_t id = 0;
    QString title;
    QString description;
    QString languageCode;
    QString status;
    DateTime createdAt;
    QString uniqueId;
    QString lessonName;
    QString resolveComment;

    bool operator==(const ContactDovrelDetailsModel&) const = default;

    // Any failure becomes one AppError "Exception occur in lesson_model in parsing json "
    // followed by the cause.
    static ContactDovrelDetailsModel fromJson(const JsonValue& request);
};

}  // namespace tavrinex
