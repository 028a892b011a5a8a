// Whether a course is stored whole or usable, and the change to another course.
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"

#include "core/util/common_functions/common_function_util.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "home/domain/usecase/preference_usecases.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

// A course stored before its state was recorded counts as whole, as it always did: fetching it
// again would strand a learner without a connection.
bool LessonListContentSync::isLeftIncomplete(const QString& courseLanguage)
{
    return LocalSfStorage().isCourseContentComplete(courseLanguage) == false;
}

bool LessonListContentSync::isUsableAsStored(const QString& courseLanguage)
{
    return !isLeftIncomplete(courseLanguage) || LocalSfStorage().isCourseContentRefreshing(courseLanguage);
}

bool LessonListContentSync::isStoredWhole(const QString& courseLanguage)
{
    return !isLeftIncomplete(courseLanguage) && hasStoredLessons(courseLanguage);
}

bool LessonListContentSync::isStoredUsable(const QString& courseLanguage)
{
    return isUsableAsStored(courseLanguage) && hasStoredLessons(courseLanguage);
}

bool LessonListContentSync::hasStoredLessons(const QString& courseLanguage)
{
    try {
        return !FetchLessonDataFromLocalDbUsecase(services_.repository)
                    .call(courseLanguage, LessonListCategory::all)
                    .empty();
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Exception accur in fetching lesson list from local db ") +
                     QString::fromUtf8(error.what()));
        return false;
    }
}

void LessonListContentSync::changeCourseLanguage(const QString& courseLanguage, Done done)
{
    const std::optional<QString> stored = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    // Only the online chain stores the course it fetched once it has arrived; the offline import
    // fills the stored course, so there the choice is stored first.
    const bool keepStoredUntilArrived = stored && *stored != courseLanguage &&
                                        settings_.contentSourceMode.toLower() == QLatin1String("online") &&
                                        !isStoredWhole(courseLanguage);
    if (!keepStoredUntilArrived) {
        ChangeCourseLanguageUseCase(services_.repository).call(courseLanguage);
        selectModeForDownloadingLessonData(courseLanguage, std::move(done));
        return;
    }
    syncDataOnlineFromServer(courseLanguage, guard_.wrap([this, courseLanguage, previous = *stored, done] {
        if (CommonFunctionUtil::shared().getCurrentCourseLanguage() == courseLanguage) {
            finish(done);
            return;
        }
        logDeveloper(QStringLiteral("The course ") + courseLanguage +
                     QStringLiteral(" did not arrive whole; the course in use stays ") + previous);
        auto showStoredCourse =
            guard_.wrap([this, previous, done] { selectModeForDownloadingLessonData(previous, done); });
        if (hooks_.onCourseChangeFailed)
            hooks_.onCourseChangeFailed(showStoredCourse);
        else
            showStoredCourse();
    }));
}

}  // namespace tavrinex
