#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/text_acquaintance_controller.h"

namespace tavrinex {

// Introduces the keys that move word by word. A sub-task expecting "control" takes either
// Control key and counts its wrong answers towards the too-many-attempts dialog; every other
// sub-task matches its expected input in lower case and never counts a wrong key.
class WordNavigationAcquaintanceController final : public TextAcquaintanceController {
public:
    WordNavigationAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                         LessonSettings settings = courseLessonSettings());

protected:
    QStringList keysNeverJudged() const override;
    Judgement judge(const QString& pressedKeyCode) override;
};

}  // namespace tavrinex
