// The lesson list's rows: what is shown, the search, the current lesson and the lesson names.
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "core/util/configuration/number_text.h"
#include "core/util/session/constant.h"
#include "home/domain/usecase/progress_store_usecases.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"
#include "platform/diagnostic_log.h"

#include <QDateTime>

namespace tavrinex {
namespace {

QDateTime toDateTime(WallTime time)
{
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

}  // namespace

std::vector<LessonBaseEntity> LessonListController::updateLessonListBeforeDisplayForLockedLessons(
    const std::optional<std::vector<LessonTableData>>& rows) const
{
    // Every lesson is open until lessons can be locked.
    return convertDBModelIntoLessonModel(rows.value_or(Constants::listOfLessonTableData),
                                         toDateTime(services_.clock.now()));
}

void LessonListController::preloadData(const std::vector<LessonTableData>& rows, std::function<void()> done)
{
    lessonList.set(updateLessonListBeforeDisplayForLockedLessons(rows));
    done();
}

void LessonListController::reloadDataAfterChangeLanguage(const std::vector<LessonTableData>& rows,
                                                         std::function<void()> done)
{
    lessonList.set(updateLessonListBeforeDisplayForLockedLessons(rows));
    done();
}

void LessonListController::filterList(const QString& text)
{
    currentLessonIndex = 0;
    lessonList.set(lessonsMatchingSearch(updateLessonListBeforeDisplayForLockedLessons(), text));
}

void LessonListController::onNavigatingToSubLesson(bool afterNewContent, std::function<void()> done)
{
    const std::vector<LessonTableData> rows = Constants::listOfLessonTableData;
    if (rows.empty()) {
        done();
        return;
    }
    auto findCurrentLesson = guard_.wrap([this, rows, done] {
        currentLessonIndex = 0;
        std::optional<std::pair<qint64, qint64>> progress = getCurrentUserProgressFromLocaldb();
        if (!progress)
            progress = getCurrentUserProgressFromLocaldb();
        if (!progress) {
            done();
            return;
        }
        currentLessonIndex = positionOfLesson(rows, progress->first);
        nextFrame_ = services_.scheduler.runAfterNextFrame(guard_.wrap([this] {
            jumpAndFocusToFirstItemInLessonList();
            scrollRequests_.notify(currentLessonIndex);
        }));
        done();
    });
    auto preload = guard_.wrap([this, rows, findCurrentLesson] { preloadData(rows, findCurrentLesson); });
    if (afterNewContent)
        reloadDataAfterChangeLanguage(rows, preload);
    else
        preload();
}

void LessonListController::jumpAndFocusToFirstItemInLessonList()
{
    requestFocus(LessonListFocus::offHeaderButtons);
    focusTimer_.cancel();
    focusTimer_ = services_.scheduler.runAfter(std::chrono::milliseconds(500),
                                               guard_.wrap([this] { requestFocus(LessonListFocus::currentLesson); }));
}

std::optional<std::pair<qint64, qint64>> LessonListController::getCurrentUserProgressFromLocaldb()
{
    try {
        std::optional<UserProgressTableData> newest;
        FetchCurrentSublessonProgressUsecase(repository_).call(true, [&newest](Outcome<CurrentSublessonProgress> outcome) {
            newest = std::get<std::optional<UserProgressTableData>>(outcome.value());
        });
        if (!newest)
            throw AppError(QStringLiteral("no progress is stored"));
        const std::optional<qint64> lessonId = decimalInteger(newest->lesson_id);
        const std::optional<qint64> subLessonId = decimalInteger(newest->sublesson_id);
        if (!lessonId || !subLessonId)
            throw AppError(QStringLiteral("the newest progress names no lesson"));
        return std::pair{*lessonId, *subLessonId};
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Exception occur in creating user on server ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

void LessonListController::playLessonNameAudio(int index, const QString& text, const QString& nameAudio)
{
    if (services_.isTopScreen())
        lessonNameSpeech_.play(index, text, nameAudio);
}

void LessonListController::onLessonRowFocused(int row)
{
    const std::vector<LessonBaseEntity> shown = lessonList.value();
    if (speakingSuppressed || row < 0 || row >= static_cast<int>(shown.size()))
        return;
    const LessonBaseEntity& lesson = shown[std::size_t(row)];
    playLessonNameAudio(row, lessonRowText(lesson), lesson.nameAudio.value_or(QString()));
}

void LessonListController::onLessonRowActivated(int row)
{
    const std::vector<LessonBaseEntity> shown = lessonList.value();
    if (!services_.isTopScreen() || row < 0 || row >= static_cast<int>(shown.size()))
        return;
    onLessonTapped(loadedPositionOfLesson(contentSync_.fetchDataFromServerState.value().lessons(), shown[std::size_t(row)]));
}

void LessonListController::onLessonTapped(int index)
{
    // Lessons cannot be started from the list yet.
    logDeveloper(QStringLiteral("Starting a lesson is not available yet; lesson position ") + QString::number(index));
}

}  // namespace tavrinex
