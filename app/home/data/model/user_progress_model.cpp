#include "home/data/model/user_progress_model.h"

#include "home/data/model/json_fields.h"
#include "platform/app_error.h"

#include <exception>

namespace tavrinex {
namespace {

const SystemClock systemClock;

template <typename Read>
auto rethrowingAsModelError(Read read)
{
    try {
        return read();
    } catch (const AppError& error) {
        throw AppError(QStringLiteral("Exception occur in lesson_model in parsing json ") + error.message());
    } catch (const std::exception& error) {
        throw AppError(QStringLiteral("Exception occur in lesson_model in parsing json ") + QString::fromUtf8(error.what()));
    }
}

DateTime serverTimeOrNow(const JsonFields& fields, const Clock& clock)
{
    if (!fields.has("last_update_at_server"))
        return DateTime{std::chrono::time_point_cast<std::chrono::microseconds>(clock.now()), false};
    return fields.dateTime("last_update_at_server", QString()).toLocal();
}

}  // namespace

UserProgressModel UserProgressModel::fromJson(const nlohmann::ordered_json& record, const Clock& clock)
{
    return rethrowingAsModelError([&] {
        const JsonFields fields(record);
        fields.integer("id", 0);
        return UserProgressModel{
            .lessonId = fields.integer("lesson_id", std::nullopt),
            .lessonNumber = fields.integer("lesson_number", 0),
            .lessonName = fields.text("lesson_name", QString()),
            .languageCode = fields.text("language_code", QString()),
            .status = fields.text("status", QString()),
            .subLessonId = fields.integer("sub_lesson_id", std::nullopt),
            .lastUpdateAtServer = serverTimeOrNow(fields, clock),
            .lastUpdateAtLocal = serverTimeOrNow(fields, clock),
            .lessonCompleted = fields.flag("lesson_completed", false),
            .attemptCount = fields.integer("attempt_count", 0),
            .score = fields.floating("score", 0.0),
            .accuracy = fields.floating("accuracy", 0.0),
            .speed = fields.floating("speed", 0.0),
        };
    });
}

UserProgressModel UserProgressModel::fromJson(const nlohmann::ordered_json& record)
{
    return fromJson(record, systemClock);
}

UserLessonProgressStatusListModel UserLessonProgressStatusListModel::fromJson(const nlohmann::ordered_json& page,
                                                                              const Clock& clock)
{
    return rethrowingAsModelError([&] {
        const JsonFields fields(page);
        UserLessonProgressStatusListModel model;
        for (const auto& record : fields.array("user_progress_trackings"))
            model.userProgressTrackings << UserProgressModel::fromJson(record, clock);
        model.totalCount = fields.integer("total_count", 0);
        return model;
    });
}

UserLessonProgressStatusListModel UserLessonProgressStatusListModel::fromJson(const nlohmann::ordered_json& page)
{
    return fromJson(page, systemClock);
}

}  // namespace tavrinex
