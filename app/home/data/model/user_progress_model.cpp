/*
 * Decodes the server's lesson-progress records, and pages of them, into UserProgressModel values.
 * Each fromJson has one form that takes a Clock and one that uses the file's shared SystemClock.
 * The clock only supplies the time for a record with no server update time. A page decodes every
 * record with the clock it was given, all inside decodeWithErrorPrefix.
 */
#include "home/data/model/user_progress_model.h"

#include "core/util/text/date_time.h"
#include "home/data/model/json_fields.h"

namespace tavrinex {
namespace {

const SystemClock systemClock;

const QString modelErrorPrefix = QStringLiteral("Exception occur in lesson_model in parsing json ");

// With the key present, its text is parsed as an ISO time and turned to local time. Without it,
// the clock's now is truncated to microseconds and paired with false.
DateTime serverTimeOrNow(const JsonFields& fields, const Clock& clock)
{
    if (!fields.has("last_update_at_server"))
        return DateTime{std::chrono::time_point_cast<std::chrono::microseconds>(clock.now()), false};
    return parseIsoDateTime(*fields.text("last_update_at_server")).toLocal();
}

}  // namespace

UserProgressModel UserProgressModel::fromJson(const nlohmann::ordered_json& record, const Clock& clock)
{
    return decodeWithErrorPrefix(modelErrorPrefix, [&] {
        const JsonFields fields(record);
        // id is read only so that a wrong kind fails; the model keeps no id.
        fields.integer("id");
        // lesson_id and sub_lesson_id go through required, so a record missing either one fails.
        // Other absent fields fall back to zero, empty or false. The two update times call
        // serverTimeOrNow separately, so with no server time the clock is read twice and the two
        // values can differ by the gap between the reads.
        return UserProgressModel{
            .lessonId = required(fields.integer("lesson_id"), "lesson_id"),
            .lessonNumber = fields.integer("lesson_number").value_or(0),
            .lessonName = fields.text("lesson_name").value_or(QString()),
            .languageCode = fields.text("language_code").value_or(QString()),
            .status = fields.text("status").value_or(QString()),
            .subLessonId = required(fields.integer("sub_lesson_id"), "sub_lesson_id"),
            .lastUpdateAtServer = serverTimeOrNow(fields, clock),
            .lastUpdateAtLocal = serverTimeOrNow(fields, clock),
            .lessonCompleted = fields.flag("lesson_completed").value_or(false),
            .attemptCount = fields.integer("attempt_count").value_or(0),
            .score = fields.floating("score").value_or(0.0),
            .accuracy = fields.floating("accuracy").value_or(0.0),
            .speed = fields.floating("speed").value_or(0.0),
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
    return decodeWithErrorPrefix(modelErrorPrefix, [&] {
        const JsonFields fields(page);
        UserLessonProgressStatusListModel model;
        // A failing record throws out of the loop, so a page never yields a partial list.
        for (const auto& record : fields.array("user_progress_trackings"))
            model.userProgressTrackings << UserProgressModel::fromJson(record, clock);
        model.totalCount = fields.integer("total_count").value_or(0);
        return model;
    });
}

UserLessonProgressStatusListModel UserLessonProgressStatusListModel::fromJson(const nlohmann::ordered_json& page)
{
    return fromJson(page, systemClock);
}

}  // namespace tavrinex
