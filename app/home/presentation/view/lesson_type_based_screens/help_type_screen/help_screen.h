#pragma once

#include "home/presentation/logic/lesson_type_based_controller/help_type_controller/help_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen.h"

namespace tavrinex {

// The help lesson's screen: the lesson frame with the instructions and success texts only.
class Help final : public LessonScreen<HelpController> {
public:
    explicit Help(ScreenContext& context);
};

}  // namespace tavrinex
