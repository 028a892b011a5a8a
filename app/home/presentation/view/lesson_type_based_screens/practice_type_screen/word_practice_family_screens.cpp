/*
 * Opens the screens of word practice's family through TextBoxLessonScreen::open. Sentence practice
 * takes the default look. Word practice with steps shows the box as showInputBox's value says and
 * renders again on each change of it. Word practice reinforcement opens with the reinforcement
 * text while the view state asks for it.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/word_practice_family_screens.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/sentence_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_reinforcement_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_with_steps_controller.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

namespace tavrinex {

std::unique_ptr<QWidget> openWordPracticeWithStepsScreen(ScreenContext& context)
{
    using Controller = WordPracticeWithStepsController;
    return TextBoxLessonScreen::open<Controller>(
        context, QStringLiteral("WordPracticeWithSteps"),
        {.look = [](Controller& controller) { return TextBoxLessonLook{.boxShown = controller.showInputBox().value()}; },
         .follow = [](Controller& controller, std::function<void()> render) {
             // The value passed in is ignored; look reads showInputBox again during the render.
             return controller.showInputBox().subscribe([render = std::move(render)](bool) { render(); });
         }});
}

std::unique_ptr<QWidget> openSentencePracticeScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<SentencePracticeController>(context, QStringLiteral("SentencePractice"));
}

std::unique_ptr<QWidget> openWordPracticeReinforcementScreen(ScreenContext& context)
{
    using Controller = WordPracticeReinforcementController;
    return TextBoxLessonScreen::open<Controller>(
        context, QStringLiteral("WordPracticeReinforcement"), {.look = [](Controller& controller) {
            // The look reads the controller's view state at the time it is called; this screen
            // passes no follow hook.
            const ReinforcementMessageExtra& extra = controller.viewState().value().extra;
            return TextBoxLessonLook{
                .openingLine = extra.showReinforcementText ? std::optional(extra.reinforcementText) : std::nullopt};
        }});
}

}  // namespace tavrinex
