#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/text_acquaintance_controller.h"

#include "core/util/common_functions/common_function_util.h"

namespace tavrinex {

TextAcquaintanceController::TextAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                                       LessonTypePolicy policy, LessonSettings settings)
    : LessonController(services, screen, std::move(policy), std::move(settings))
{
}

TextAcquaintanceController::~TextAcquaintanceController() { onDispose(); }

void TextAcquaintanceController::onInit() { courseLanguage_ = CommonFunctionUtil::shared().getCurrentCourseLanguage(); }

QString TextAcquaintanceController::keyIdentity(const KeyEvent& event, HeldModifiers held)
{
    // Before init has read the course no key takes its German identity.
    return courseKeyIdentity(event, held, courseLanguage_);
}

void TextAcquaintanceController::rightStep(const QString& pressedKeyCode, std::function<void()> next)
{
    if (soundsKey(pressedKeyCode))
        characterVoice().play(pressedKeyCode, {});
    // The dialog does not wait for the sound, nor does a cut-short sound hasten it.
    rightDialog_ = services().scheduler.runAfter(rightDialogDelay, guard_.wrap([this, next = std::move(next)] {
        callRightWrongDialogWithAudio(true, next);
    }));
}

void TextAcquaintanceController::onDispose()
{
    guard_.release();
    rightDialog_.cancel();
}

}  // namespace tavrinex
