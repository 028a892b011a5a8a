// The lesson list's rows: what is shown, the search, the current lesson and the lesson names.
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"

namespace tavrinex {

// Resets currentLessonIndex, then rebuilds the lock-marked lessons of the whole course
// (Constants::listOfLessonTableData) on every call and narrows them with lessonsMatchingSearch, so
// a search always starts from the full course rather than from the previous result.
void LessonListController::filterList(const QString& text)
{
    currentLessonIndex = 0;
    lessonList.set(lessonsMatchingSearch(updateLessonListBeforeDisplayForLockedLessons(), text));
}

// With no course rows, `done` runs at once and nothing changes. Otherwise the steps run in this
// order: the server reload (only when afterNewContent), then preloadData, then findCurrentLesson,
// each wrapped by guard_ so none runs after the controller is gone.
void LessonListController::onNavigatingToSubLesson(bool afterNewContent, std::function<void()> done)
{
    if (Constants::listOfLessonTableData.empty()) {
        done();
        return;
    }
    // Copied once, so every later step sees the rows as they were now, even if
    // Constants::listOfLessonTableData is replaced while the server calls are under way.
    const RowsSnapshot rows = std::make_shared<const std::vector<LessonTableData>>(Constants::listOfLessonTableData);
    auto findCurrentLesson = guard_.wrap([this, rows, done] {
        currentLessonIndex = 0;
        std::optional<std::pair<qint64, qint64>> progress = getCurrentUserProgressFromLocaldb();
        if (!progress)
            progress = getCurrentUserProgressFromLocaldb();
        // Without a progress row the index stays 0 and nothing is scrolled or focused, but `done`
        // still runs.
        if (!progress) {
            done();
            return;
        }
        currentLessonIndex = positionOfLesson(*rows, progress->first);
        // The scroll and focus wait for the next frame so that the screen has first built the rows
        // that preloadData published. `done` runs before they happen.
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

// The focus first leaves the header buttons and moves to the current row 500 ms later; cancelling
// the pending timer means repeated calls give a single late focus move.
void LessonListController::jumpAndFocusToFirstItemInLessonList()
{
    requestFocus(LessonListFocus::offHeaderButtons);
    focusTimer_.cancel();
    focusTimer_ = services_.scheduler.runAfter(std::chrono::milliseconds(500),
                                               guard_.wrap([this] { requestFocus(LessonListFocus::currentLesson); }));
}

void LessonListController::playLessonNameAudio(int index, const QString& text, const QString& nameAudio)
{
    if (services_.isTopScreen())
        lessonNameSpeech_.play(index, text, nameAudio);
}

// Ignores rows outside the shown list and focus changes while a menu action runs; a lesson without
// name audio passes an empty QString.
void LessonListController::onLessonRowFocused(int row)
{
    const std::vector<LessonBaseEntity>& shown = lessonList.value();
    if (speakingSuppressed || row < 0 || row >= static_cast<int>(shown.size()))
        return;
    const LessonBaseEntity& lesson = shown[std::size_t(row)];
    playLessonNameAudio(row, lessonRowText(lesson), lesson.nameAudio.value_or(QString()));
}

// Shown rows can differ from the loaded lessons after a search, so the row is mapped back to its
// loaded position before the lock check.
void LessonListController::onLessonRowActivated(int row)
{
    const std::vector<LessonBaseEntity>& shown = lessonList.value();
    if (!services_.isTopScreen() || row < 0 || row >= static_cast<int>(shown.size()))
        return;
    checkLessonIsLocked(loadedPositionOfLesson(contentSync_.fetchDataFromServerState.value().lessons(), shown[std::size_t(row)]));
}

}  // namespace tavrinex
