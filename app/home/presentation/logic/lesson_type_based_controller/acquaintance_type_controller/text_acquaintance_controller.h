#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"

#include <chrono>
#include <optional>

namespace tavrinex {

// The text-only acquaintance lessons (editing, character navigation, navigation and word
// navigation keys): they show the instructions and success texts only, read the course language
// when init loads the sub-lesson (none while none is stored), and answer a right key with its
// sound, left to play, while the right dialog follows a fixed 2 s after the judgement.
class TextAcquaintanceController : public LessonController<> {
public:
    static constexpr std::chrono::seconds rightDialogDelay{2};

    TextAcquaintanceController(LessonServices& services, ScreenContext& screen, LessonTypePolicy policy,
                               LessonSettings settings);
    ~TextAcquaintanceController() override;

protected:
    void onInit() override;
    QString keyIdentity(const KeyEvent& event, HeldModifiers held) override;
    void rightStep(const QString& pressedKeyCode, std::function<void()> next) override;
    void onDispose() override;
    // Whether a right key's sound is played.
    virtual bool soundsKey(const QString&) const { return true; }

private:
    std::optional<QString> courseLanguage_;
    TimerHandle rightDialog_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
