#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_finisher.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"

namespace tavrinex {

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
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    const auto index = std::size_t(Constants::currentSubLessonIndex);
    const QString subLessonId = index < subLessons.size() ? subLessons[index].serverId : QString();
    const bool lastSubLesson = index + 1 >= subLessons.size();
    const bool completed = lastSubLesson && steps.lastCompletes;
    auto next = [&screen = screen_, lastSubLesson, lessonEnd = steps.lessonEnd] {
        if (lastSubLesson) {
            if (lessonEnd)
                lessonEnd(screen);
            return;
        }
        Constants::currentSubLessonIndex += 1;
        screen.navigator.pushReplacement(LessonScreens::buildWelcomeScreenForNextSubLesson(screen));
    };
    if (lastSubLesson && !steps.savesLastSubLesson)
        return next();
    const auto [accuracy, speed] = steps.figures;
    // The save reads what it records now, so a late completion still names this sub-lesson.
    if (steps.saveAwaited) {
        CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(completed, subLessonId, accuracy, 0,
                                                                              speed, guard_.wrap(std::move(next)));
        return;
    }
    CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(completed, subLessonId, accuracy, 0,
                                                                          speed, [] {});
    next();
}

}  // namespace tavrinex
