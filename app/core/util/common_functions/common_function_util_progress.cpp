#include "core/util/common_functions/common_function_util.h"
#include "core/util/common_functions/progress_row.h"
#include "core/util/session/constant.h"
#include "platform/clock.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

std::optional<qsizetype> positionOf(const std::vector<SubLessonTableData>& subLessons, const QString& serverId)
{
    const auto found = std::ranges::find(subLessons, serverId, &SubLessonTableData::serverId);
    if (found == subLessons.end())
        return std::nullopt;
    return found - subLessons.begin();
}

// The running lesson; none while the lesson list is not loaded. Throws AppError when the
// lesson index is outside the loaded list.
std::optional<LessonTableData> runningLesson()
{
    const std::vector<LessonTableData>& lessons = Constants::listOfLessonTableData;
    if (lessons.empty())
        return std::nullopt;
    const int index = Constants::activeLessonIndex;
    if (index < 0 || std::size_t(index) >= lessons.size())
        throw AppError(u"No lesson at index %1 of %2"_s.arg(index).arg(lessons.size()));
    return lessons[std::size_t(index)];
}

const SystemClock systemClock;

}  // namespace

void CommonFunctionUtil::setLessonProgressStore(std::unique_ptr<LessonProgressStore> store)
{
    progressStore_.install(std::move(store));
}

void CommonFunctionUtil::setClock(const Clock* clock) { clock_ = clock; }

int CommonFunctionUtil::getCurrentLessonSublessonIndex(const QString& lessonId) const
{
    const std::optional<SubLessonTableData> resume = progressStore_.get().fetchLessonProgress(lessonId);
    if (!resume)
        return 0;
    return int(positionOf(Constants::subLessonList, resume->serverId).value_or(0));
}

IntegerOrReal CommonFunctionUtil::getCurrentLessonProgressInPercentage(const QString& lessonId) const
{
    const std::optional<SubLessonTableData> resume = progressStore_.get().fetchLessonProgress(lessonId);
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    const auto count = std::ranges::count(subLessons, lessonId, &SubLessonTableData::lessonId);
    const std::optional<qsizetype> index = resume ? positionOf(subLessons, resume->serverId) : std::nullopt;
    // No sub-lessons to count, or a resume point the list does not hold: nothing is known.
    if (!index || count == 0)
        return qint64(0);
    return cleanDouble(double(*index) / double(count) * 100);
}

IntegerOrReal CommonFunctionUtil::cleanDouble(double value)
{
    if (std::fmod(value, 1.0) == 0.0)
        return qint64(value);
    return QString::number(value, 'f', 2).toDouble();
}

void CommonFunctionUtil::saveCurrentUserProgressOnServerAndDatabase(bool lessonCompleted, const QString& subLessonId,
                                                                   double accuracy, double score, double speed,
                                                                   std::function<void()> completion)
{
    try {
        // Taken now: by the time the upload ends the learner may be in the next lesson.
        const std::optional<LessonTableData> lesson = runningLesson();
        const QDateTime localTime = progressTimeOf((clock_ ? clock_ : &systemClock)->now());
        const UserProgressTableData row{.id = 0,
                                        .lesson_id = lesson ? lesson->serverId : QString(),
                                        .lesson_name = lesson ? lesson->name : QString(),
                                        .language = getCurrentCourseLanguage().value_or(QString()).toLower(),
                                        .status = u"completed"_s,
                                        .sublesson_id = subLessonId,
                                        .lesson_completed = lessonCompleted ? 1 : 0,
                                        .last_update_at_server = localTime,
                                        .last_update_at_local = localTime,
                                        .speed = speed,
                                        .accuracy = accuracy,
                                        .score = score};
        progressStore_.get().saveUserProgressInDb(progressCompanionOf(row));
        // The lesson goes on once the device holds the record: a slow or silent server must not
        // hold the next sub-lesson back. The record stays unsent until the server has taken it.
        progressStore_.get().saveCurrentUserProgressOnServer({row}, [](const Outcome<APIResponse>& outcome) {
            if (!outcome.hasValue() || outcome.value().success() == nullptr)
                logDeveloper(u"The server did not take the progress just saved; it stays unsent"_s);
        });
    } catch (const UnwritableStorageError&) {
        // Not a lesson's fault to pass over: the learner must know that progress is not kept.
        throw;
    } catch (const std::exception& error) {
        logDeveloper(u"The progress was not saved: "_s + QString::fromUtf8(error.what()));
    }
    completion();
}

}  // namespace tavrinex
