#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_acquaintance_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"
#include "platform/listener_list.h"

#include <QWidget>

namespace tavrinex {

class LessonScreenFrame;

// Character acquaintance: the lesson's lines on the left with the expected key's name, a large
// picture of the key on the right.
class CharacterAcquaintanceScreen final : public QWidget {
public:
    explicit CharacterAcquaintanceScreen(ScreenContext& context);
    ~CharacterAcquaintanceScreen() override;

    CharacterAcquaintanceController& controller() { return controller_; }

private:
    void render();

    LessonScreenServices services_;
    CharacterAcquaintanceController controller_;
    LessonScreenFrame* frame_ = nullptr;
    Subscription state_;
    Subscription courseLanguage_;
};

}  // namespace tavrinex
