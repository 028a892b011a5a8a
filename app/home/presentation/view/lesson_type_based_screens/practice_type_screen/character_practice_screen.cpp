/*
 * Builds the character practice screen. content turns a view state into the lesson's text column,
 * with the reinforcement text as the opening line while the state asks for it. The sub-task's
 * expected input is added as the type's own line. content goes to LessonScreen under the screen's
 * name.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/character_practice_screen.h"

#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/practice_expected_input.h"

#include <QLabel>

namespace tavrinex {
namespace {

QWidget* content(const CharacterPracticeViewState& state)
{
    const auto opening = state.extra.showReinforcementText ? std::optional(state.extra.reinforcementText) : std::nullopt;
    return lessonTextLines(
        state,
        [&](QVBoxLayout& lines) {
            // Without a sub-task there is nothing to type, so no expected-input line is added.
            if (state.subTask)
                lines.addWidget(practice_views::expectedInputLine(state.subTask->expectedInput));
        },
        {.openingLine = opening});
}

}  // namespace

CharacterPracticeScreen::CharacterPracticeScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("CharacterPractice"), content)
{
}

}  // namespace tavrinex
