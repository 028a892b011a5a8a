/*
 * Builds the character without kana/matra practice screen. content shows the lesson's text column,
 * opened by the reinforcement text while the state asks for it. Below the instructions comes the
 * expected input drawn in the font family the controller's extra names. content goes to
 * LessonScreen under the screen's name.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/character_without_kana_matra_practice_screen.h"

#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/practice_expected_input.h"

#include <QLabel>

namespace tavrinex {
namespace {

QWidget* content(const CharacterWithoutKanaMatraPracticeViewState& state)
{
    const auto opening = state.extra.showReinforcementText ? std::optional(state.extra.reinforcementText) : std::nullopt;
    return lessonTextLines(
        state,
        [&](QVBoxLayout& lines) {
            // Both a sub-task and a font family are required; while no family is named, the line
            // is left out rather than drawn in the default font.
            if (state.subTask && state.extra.fontFamily)
                lines.addWidget(practice_views::expectedInputLine(state.subTask->expectedInput, state.extra.fontFamily));
        },
        {.openingLine = opening});
}

}  // namespace

CharacterWithoutKanaMatraPracticeScreen::CharacterWithoutKanaMatraPracticeScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("CharacterWithoutKanaMatraPractice"), content)
{
}

}  // namespace tavrinex
