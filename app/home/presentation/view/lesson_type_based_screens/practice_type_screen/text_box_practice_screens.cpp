/*
 * Opens each text-box practice screen by passing the type's controller and a screen name to
 * TextBoxLessonScreen::open. Four of the five take the default look. Word navigation practice also
 * passes a look, which hides or shows the box as controller.showsBox() says, and a follow hook,
 * which renders again when that answer changes.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/text_box_practice_screens.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_editing_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_navigation_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/line_navigation_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_editing_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_navigation_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

std::unique_ptr<QWidget> characterEditingPracticeScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<CharacterEditingPracticeController>(context, u"CharacterEditingPractice"_s);
}

std::unique_ptr<QWidget> characterNavigationPracticeScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<CharacterNavigationPracticeController>(context, u"CharacterNavigationPractice"_s);
}

std::unique_ptr<QWidget> lineNavigationPracticeScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<LineNavigationPracticeController>(context, u"LineNavigationPractice"_s);
}

std::unique_ptr<QWidget> wordEditingPracticeScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<WordEditingPracticeController>(context, u"WordEditingPractice"_s);
}

std::unique_ptr<QWidget> wordNavigationPracticeScreen(ScreenContext& context)
{
    using Controller = WordNavigationPracticeController;
    return TextBoxLessonScreen::open<Controller>(
        context, u"WordNavigationPractice"_s,
        {.look = [](Controller& controller) { return TextBoxLessonLook{.hasBox = controller.showsBox()}; },
         // textTask's text reaches the box after the first record has been rendered.
         .follow = [](Controller& controller, std::function<void()> render) {
             // The hook listens to the box's content, since that is where the change arrives, and
             // calls render only when showsBox() differs from its last answer. If shown starts
             // false and the text's arrival turns showsBox() true, render runs once and shown
             // becomes true. Later edits then render nothing.
             return controller.textBox().content().subscribe(
                 [&controller, render = std::move(render), shown = controller.showsBox()](const TextBoxContent&) mutable {
                     const bool now = controller.showsBox();
                     if (now != shown)
                         render();
                     shown = now;
                 });
         }});
}

}  // namespace tavrinex
