/*
 * A character acquaintance lesson on the base controller with a default LessonTypePolicy. It
 * judges the home-row sub-task itself and publishes the expected key's picture as the screen extra
 * for each step.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_acquaintance_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_key_picture.h"

namespace tavrinex {

CharacterAcquaintanceController::CharacterAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                                                 LessonSettings settings)
    : LessonController(services, screen, LessonTypePolicy{}, std::move(settings))
{
    // The stored course code replaces the "MR" default only when one is stored, and it is read
    // once, at construction.
    if (auto stored = CommonFunctionUtil::shared().getCurrentCourseLanguage())
        courseLanguage_.set(*stored);
}

Judgement CharacterAcquaintanceController::judge(const QString& pressedKeyCode)
{
    // Without a sub-task, or for an ordinary expected input, the base judgement applies.
    if (!record().subTask || !character_acquaintance::isHomeRowAnswer(record().subTask->expectedInput))
        return LessonController::judge(pressedKeyCode);
    const QStringList homeRow = character_acquaintance::homeRowKeyCodes(courseLanguage_.value());
    // A key outside the course's home-row list is wrong but not counted against the learner.
    return homeRow.contains(pressedKeyCode) ? Judgement::right : Judgement::wrongUncounted;
}

void CharacterAcquaintanceController::displayStep()
{
    if (!record().subTask)
        return;
    // The observable stands for the stored code, "MR" when none is stored.
    const auto picture = character_acquaintance::keyPicture(record().subTask->expectedInput, courseLanguage_.value());
    // The picture's glyph, font and Space flag are copied field by field into the screen extra.
    setExtra({.keyGlyph = picture.keyGlyph, .fontFamily = picture.fontFamily, .isSpaceKey = picture.isSpaceKey});
}

CharacterAcquaintanceExtra CharacterAcquaintanceController::extraOnSuccess(const CharacterAcquaintanceExtra& current) const
{
    // Clearing isSpaceKey makes Space show its glyph after success, while glyph and font stay.
    return {.keyGlyph = current.keyGlyph, .fontFamily = current.fontFamily, .isSpaceKey = false};
}

}  // namespace tavrinex
