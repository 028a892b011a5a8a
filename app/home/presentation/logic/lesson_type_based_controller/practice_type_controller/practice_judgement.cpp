/*
 * Both public verdicts go through judgeShown, which handles the case of no sub-task and logs each
 * comparison; they differ only in the rule applied to the expected input. judgeWordAnswer reads
 * the course language at each judgement and defers to isRightWordAnswer. judgeExactText compares
 * the trimmed expected input with the box exactly as given.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/practice_judgement.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_answer.h"
#include "platform/diagnostic_log.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

Judgement judgeShown(const LessonRecord& record, const QString& box,
                     const std::function<bool(const QString& expected)>& isRight)
{
    if (!record.subTask) {
        // Nothing loaded to answer: nothing is judged, and nothing is left blocked.
        Constants::keyboardBlocked = false;
        // Both shared flags are cleared, so a key that arrives with nothing to answer cannot leave
        // input stuck.
        Constants::evaluationInProgress = false;
        return Judgement::handled;
    }
    // Passed to the rule untrimmed; each rule does its own trimming.
    const QString expected = record.subTask->expectedInput;
    const bool right = isRight(expected);
    logDeveloper(u"Expected "_s + expected + u", typed "_s + box + (right ? u": right"_s : u": wrong"_s));
    return right ? Judgement::right : Judgement::wrong;
}

}  // namespace

Judgement judgeWordAnswer(const LessonRecord& record, const QString& box, const QString& pressedKeyCode)
{
    return judgeShown(record, box, [&](const QString& expected) {
        const QString course = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString());
        return isRightWordAnswer(expected, box, pressedKeyCode, course);
    });
}

Judgement judgeExactText(const LessonRecord& record, const QString& box)
{
    // Only the expected side is trimmed: expected " cat " with box "cat" is right, but box "cat "
    // is wrong.
    return judgeShown(record, box, [&](const QString& expected) { return expected.trimmed() == box; });
}

}  // namespace tavrinex
