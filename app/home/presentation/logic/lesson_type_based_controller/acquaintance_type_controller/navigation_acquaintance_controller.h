#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/text_acquaintance_controller.h"

namespace tavrinex {

// Introduces the navigation keys one at a time. The lesson starts with the keyboard free, a
// double F4 never leaves it, the expected input's label is looked up as written, and a spoken
// feedback message closes its dialog as soon as it has been asked for.
class NavigationAcquaintanceController final : public TextAcquaintanceController {
public:
    NavigationAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                     LessonSettings settings = courseLessonSettings());

    static LessonTypePolicy policy();

protected:
    void onInit() override;
    Judgement judge(const QString& pressedKeyCode) override;
    bool doublePress(const QString& keyCode) override;
};

}  // namespace tavrinex
