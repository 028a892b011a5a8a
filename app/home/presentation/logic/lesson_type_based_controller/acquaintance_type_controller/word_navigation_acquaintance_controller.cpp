/*
 * Adjusts TextAcquaintanceController so that only sub-tasks expecting Control are scored.
 * keysNeverJudged and judge both test the sub-task's expected input for "control" to pick their
 * behaviour.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/word_navigation_acquaintance_controller.h"

#include "core/util/keys/named_keys.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/expected_key_code.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

WordNavigationAcquaintanceController::WordNavigationAcquaintanceController(LessonServices& services,
                                                                           ScreenContext& screen,
                                                                           LessonSettings settings)
    : TextAcquaintanceController(services, screen, LessonTypePolicy{}, std::move(settings))
{
}

QStringList WordNavigationAcquaintanceController::keysNeverJudged() const
{
    // The input is trimmed as well as lower-cased, so " Control " also selects the list below.
    const bool controlExpected =
        record().subTask && record().subTask->expectedInput.toLower().trimmed() == u"control"_s;
    if (!controlExpected)
        return TextAcquaintanceController::keysNeverJudged();
    // While Control is expected, Shift+F2, F6 and F3 replace the base list and are never judged.
    return {named_keys::shiftF2, named_keys::f6, named_keys::f3};
}

Judgement WordNavigationAcquaintanceController::judge(const QString& pressedKeyCode)
{
    // With no sub-task, every key is wrong but uncounted.
    if (!record().subTask)
        return Judgement::wrongUncounted;
    // The input is only lower-cased here. Other sub-tasks map it through expectedKeyCode and keep
    // judgeAgainst's verdict only in its uncounted form.
    const QString expected = record().subTask->expectedInput.toLower();
    if (expected == u"control"_s) {
        // Either Control key is right; anything else is a counted wrong.
        const bool control = pressedKeyCode == named_keys::controlLeft || pressedKeyCode == named_keys::controlRight;
        return control ? Judgement::right : Judgement::wrong;
    }
    // Only the Control sub-tasks count: elsewhere neither a wrong key nor a right one touches the
    // count, and a right one leaves the idle timer running.
    return judgeAgainst(expectedKeyCode(expected), pressedKeyCode) == Judgement::right ? Judgement::rightUncounted
                                                                                        : Judgement::wrongUncounted;
}

}  // namespace tavrinex
