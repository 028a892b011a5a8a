#pragma once

#include "core/util/text/date_time.h"
#include "platform/clock.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>

namespace tavrinex {

// One lesson's progress as the server keeps it.
struct UserProgressModel {
    std::int64_t lessonId = 0;
    std::int64_t lessonNumber = 0;
    QString lessonName;
    QString languageCode;
    QString status;
    std::int64_t subLessonId = 0;
    DateTime lastUpdateAtServer;
    DateTime lastUpdateAtLocal;
    bool lessonCompleted = false;
    std::int64_t attemptCount = 0;
    double score = 0.0;
    double accuracy = 0.0;
    double speed = 0.0;

    bool operator==(const UserProgressModel&) const = default;

    // Any failure becomes one AppError "Exception occur in lesson_model in parsing json "
    // followed by the cause. A missing update time is the clock's current local time.
    static UserProgressModel fromJson(const nlohmann::ordered_json& record, const Clock& clock);
    static UserProgressModel fromJson(const nlohmann::ordered_json& record);
};

// One page of the progress list.
struct UserLessonProgressStatusListModel {
    QList<UserProgressModel> userProgressTrackings;
    std::int64_t totalCount = 0;

    // Fails as UserProgressModel does; a failing record fails the page.
    static UserLessonProgressStatusListModel fromJson(const nlohmann::ordered_json& page, const Clock& clock);
    static UserLessonProgressStatusListModel fromJson(const nlohmann::ordered_json& page);
};

}  // namespace tavrinex
