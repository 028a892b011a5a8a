/*
 * Ends a sub-lesson. endingOf reads the session's sub-lesson list and index to decide whether
 * progress is saved and marked completed. record saves without moving on. finish releases the
 * keyboard and listeners, saves when needed, then goes to the next sub-lesson's welcome screen or
 * to the lesson end.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_finisher.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"

namespace tavrinex {

SubLessonFinisher::Ending SubLessonFinisher::endingOf(const Steps& steps)
{
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    const auto index = std::size_t(Constants::currentSubLessonIndex);
    Ending ending;
    ending.subLessonId = index < subLessons.size() ? subLessons[index].serverId : QString();
    // With three sub-lessons, index 2 is the last; an index past the list also counts as last and
    // has an empty id.
    ending.lastSubLesson = index + 1 >= subLessons.size();
    // Nothing is saved when the caller saved ahead, nor for the last sub-lesson when
    // savesLastSubLesson is off.
    ending.saved = !steps.savedAhead && (!ending.lastSubLesson || steps.savesLastSubLesson);
    ending.completed = ending.lastSubLesson && steps.lastCompletes;
    return ending;
}

void SubLessonFinisher::save(const Ending& ending, const SubLessonFigures& figures, std::function<void()> completion)
{
    // The save reads what it records now, so a late completion still names this sub-lesson.
    CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(
        ending.completed, ending.subLessonId, figures.accuracy, 0, figures.speed, std::move(completion));
}

void SubLessonFinisher::record(const Steps& steps)
{
    const Ending ending = endingOf(steps);
    if (ending.saved)
        save(ending, steps.figures, [] {});
}

void SubLessonFinisher::finish(const Steps& steps)
{
    if (steps.releaseKeyboard)
        steps.releaseKeyboard();
    else
        Constants::keyboardBlocked = false;
    if (steps.disposeAudioObject)
        steps.disposeAudioObject();
    if (steps.stopKeyboardListener)
        steps.stopKeyboardListener();
    const Ending ending = endingOf(steps);
    // The ending is read before the index moves, and next keeps what it needs by value because it
    // may run after finish returns.
    auto next = [&screen = screen_, lastSubLesson = ending.lastSubLesson, lessonEnd = steps.lessonEnd] {
        if (lastSubLesson) {
            if (lessonEnd)
                lessonEnd(screen);
            return;
        }
        Constants::currentSubLessonIndex += 1;
        screen.navigator.pushReplacement(LessonScreens::buildWelcomeScreenForNextSubLesson(screen));
    };
    if (!ending.saved)
        return next();
    // The save completes once the device holds the progress; its upload goes on behind.
    save(ending, steps.figures, guard_.wrap(std::move(next)));
}

}  // namespace tavrinex
