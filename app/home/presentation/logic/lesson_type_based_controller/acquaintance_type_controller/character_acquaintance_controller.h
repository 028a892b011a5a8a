#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/character_acquaintance_view_state.h"
#include "platform/observable.h"

namespace tavrinex {

// Introduces keys one at a time: the skeleton's reference type. It adds the picture of the
// expected key and the home-row answer, whose wrong keys are not counted.
class CharacterAcquaintanceController final : public LessonController<CharacterAcquaintanceExtra> {
public:
    CharacterAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                    LessonSettings settings = courseLessonSettings());

    // The stored course code, "MR" when none is stored; the label fonts follow it.
    Observable<QString>& courseLanguage() { return courseLanguage_; }

protected:
    Judgement judge(const QString& pressedKeyCode) override;
    // addFontImageToScreen: the picture of the new sub-task's key.
    void displayStep() override;
    // A success keeps the key's glyph, and Space shows its glyph instead of its picture.
    CharacterAcquaintanceExtra extraOnSuccess(const CharacterAcquaintanceExtra& current) const override;

private:
    Observable<QString> courseLanguage_{QStringLiteral("MR")};
};

}  // namespace tavrinex
