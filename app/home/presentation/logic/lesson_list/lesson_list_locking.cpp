// The lesson list's locks: the progress they are computed from, the lock marks shown and the
// check of a tapped lesson.
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "home/domain/usecase/progress_store_usecases.h"
#include "home/presentation/logic/lesson_list/lesson_locking.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"
#include "home/presentation/logic/lesson_list/stored_user.h"
#include "platform/diagnostic_log.h"

#include <QDateTime>

namespace tavrinex {
namespace {

// Milliseconds since the epoch; any finer part of the time is dropped.
QDateTime toDateTime(WallTime time)
{
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

QString errorText(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

std::vector<LessonBaseEntity> LessonListController::updateLessonListBeforeDisplayForLockedLessons()
{
    return updateLessonListBeforeDisplayForLockedLessons(Constants::listOfLessonTableData);
}

// Every row becomes an entity stamped with the current time. With locking off, no lock mark is
// changed. With it on, the last passed test among the course's tests decides the locked ids; an
// entity without an id is never locked. Any exception gives an empty list, so the screen then
// shows no lessons.
std::vector<LessonBaseEntity> LessonListController::updateLessonListBeforeDisplayForLockedLessons(
    const std::vector<LessonTableData>& shown)
{
    try {
        std::vector<LessonBaseEntity> lessons = convertDBModelIntoLessonModel(shown, toDateTime(services_.clock.now()));
        if (!storedSignedInUser().lessonLockingFlag)
            return lessons;
        const std::optional<LessonTableData> lastPassed =
            GetLastTestCompletedForLessonLockingUsecase(repository_).call(testLessons(shown));
        const QSet<QString> locked = lockedLessonIds(shown, lastPassed);
        for (LessonBaseEntity& lesson : lessons)
            lesson.isLocked = lesson.id && locked.contains(QString::number(*lesson.id));
        return lessons;
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Exception occur in adding  lesson") + QStringLiteral(" ") + errorText(error));
        return {};
    }
}

// With local progress for this course the locks are computed at once; `done` runs after lessonList
// is set in both paths.
void LessonListController::preloadData(RowsSnapshot rows, std::function<void()> done)
{
    auto showLocks = guard_.wrap([this, rows, done] {
        lessonList.set(updateLessonListBeforeDisplayForLockedLessons(*rows));
        done();
    });
    if (getCurrentUserProgressFromLocaldb()) {
        showLocks();
        return;
    }
    // No progress of this course on the device: the server's comes first.
    reloadDataAfterChangeLanguage(rows, showLocks);
}

// Steps in order: the server's whole status list replaces local progress, then the current
// progress records are stored, then the list is recomputed from the updated local data.
void LessonListController::reloadDataAfterChangeLanguage(RowsSnapshot rows, std::function<void()> done)
{
    fetchUserProgressStatusListFromServer(guard_.wrap([this, rows, done] {
        getCurrentUserProgressFromServer(guard_.wrap([this, rows, done] {
            getCurrentUserProgressFromLocaldb();
            lessonList.set(updateLessonListBeforeDisplayForLockedLessons(*rows));
            done();
        }));
    }));
}

// `index` is a loaded position. If the locking flag cannot be read nothing opens; with locking off
// the lesson opens directly.
void LessonListController::checkLessonIsLocked(int index)
{
    bool locking = false;
    try {
        locking = storedSignedInUser().lessonLockingFlag;
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("The lesson is not opened: ") + errorText(error));
        return;
    }
    if (!locking) {
        onLessonTapped(index);
        return;
    }
    const std::optional<std::vector<LessonTableData>>& loaded = contentSync_.fetchDataFromServerState.value().lessons();
    if (!loaded || index < 0 || index >= int(loaded->size())) {
        logDeveloper(QStringLiteral("No loaded lesson at row index ") + QString::number(index));
        return;
    }
    // The lesson is located again by server id in the whole course, and the test check runs on
    // that position.
    const QString id = (*loaded)[std::size_t(index)].serverId;
    // Where the check leads: a lesson position to open, or the test to pass first.
    int open = index;
    std::optional<int> testToPass;
    try {
        const std::vector<LessonTableData>& all = Constants::listOfLessonTableData;
        const int position = positionOfServerId(all, id);
        if (position < 0)
            throw AppError(QStringLiteral("No lesson has the id ") + id);
        // A lesson id missing from the course or a course without tests throws, which takes the
        // catch path below and opens the tapped lesson.
        const std::vector<LessonTableData> tests = testLessons(all);
        if (tests.empty())
            throw AppError(QStringLiteral("The course has no test"));
        open = position;
        // With no earlier test, or an earlier test that has no sub-lessons, the lesson opens at
        // its course position.
        if (const std::optional<LessonTableData> previous = previousTestOf(all, position)) {
            const QString courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString());
            const std::vector<SubLessonTableData> subLessons =
                FetchSubLessonListUsecase(repository_).call(courseLanguage, previous->serverId);
            if (!subLessons.empty()) {
                // The previous test counts as passed by its last sub-lesson; when it is not
                // completed, the learner is pointed at unlock.lastTest.
                const TestUnlock unlock = GetLastTestCompletedUsecase(repository_).call(
                    tests, previous->serverId, subLessons.back().serverId);
                if (!unlock.completed)
                    testToPass = positionOfServerId(all, unlock.lastTest);
            }
        }
    } catch (const std::exception& error) {
        // A learning gate: when it cannot be decided, the lesson opens.
        logDeveloper(QStringLiteral("Exception occur in creating user on server ") + errorText(error));
        onLessonTapped(index);
        return;
    }
    if (testToPass)
        showDialogForLessonLocked(*testToPass);
    else
        onLessonTapped(open);
}

void LessonListController::showDialogForLessonLocked(int testPosition)
{
    // "OKAY" opens the test at its position; the wrapper keeps it from running once the controller
    // is destroyed.
    services_.navigator.push(routes_.lockedLessonDialog(guard_.wrap([this, testPosition] { onLessonTapped(testPosition); })));
}

}  // namespace tavrinex
