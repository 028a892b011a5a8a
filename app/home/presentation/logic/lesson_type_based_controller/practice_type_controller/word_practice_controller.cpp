#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_answer.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

WordPracticeController::WordPracticeController(LessonServices& services, ScreenContext& screen, LessonSettings settings)
    : TextBoxLessonController(services, screen, wordPracticePolicy(), std::move(settings))
{
}

Judgement WordPracticeController::judge(const QString& pressedKeyCode)
{
    if (!record().subTask) {
        // Nothing loaded to answer: nothing is judged, and nothing is left blocked.
        Constants::keyboardBlocked = false;
        Constants::evaluationInProgress = false;
        return Judgement::handled;
    }
    const QString expected = record().subTask->expectedInput;
    const QString course = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString());
    const bool right = isRightWordAnswer(expected, textBox().text(), pressedKeyCode, course);
    logDeveloper(u"Expected "_s + expected + u", typed "_s + textBox().text() + (right ? u": right"_s : u": wrong"_s));
    return right ? Judgement::right : Judgement::wrong;
}

}  // namespace tavrinex
