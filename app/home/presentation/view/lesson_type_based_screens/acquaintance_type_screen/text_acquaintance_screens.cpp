/*
 * Defines four lesson screens that differ only in their controller and object name. All of them
 * draw just the lesson's text lines through one shared content function.
 */
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/text_acquaintance_screens.h"

#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

namespace tavrinex {
namespace {

// Shared by all four screens; each one's view state must be a LessonViewState<> or convert to it.
QWidget* textOnly(const LessonViewState<>& state) { return lessonTextLines(state); }

}  // namespace

// The string passed to the base becomes the screen's object name.
CharacterEditingAcquaintanceScreen::CharacterEditingAcquaintanceScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("CharacterEditingAcquaintance"), textOnly)
{
}

CharacterNavigationAcquaintanceScreen::CharacterNavigationAcquaintanceScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("CharacterNavigationAcquaintance"), textOnly)
{
}

NavigationAcquaintanceScreen::NavigationAcquaintanceScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("NavigationAcquaintance"), textOnly)
{
}

WordNavigationAcquaintanceScreen::WordNavigationAcquaintanceScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("WordNavigationAcquaintance"), textOnly)
{
}

}  // namespace tavrinex
