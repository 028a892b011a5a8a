#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/text_acquaintance_screens.h"

#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

namespace tavrinex {
namespace {

QWidget* textOnly(const LessonViewState<>& state) { return lessonTextLines(state); }

}  // namespace

CharacterEditingAcquaintanceScreen::CharacterEditingAcquaintanceScreen(ScreenContext& context)
    : PracticeLessonScreen(context, QStringLiteral("CharacterEditingAcquaintance"), textOnly)
{
}

CharacterNavigationAcquaintanceScreen::CharacterNavigationAcquaintanceScreen(ScreenContext& context)
    : PracticeLessonScreen(context, QStringLiteral("CharacterNavigationAcquaintance"), textOnly)
{
}

NavigationAcquaintanceScreen::NavigationAcquaintanceScreen(ScreenContext& context)
    : PracticeLessonScreen(context, QStringLiteral("NavigationAcquaintance"), textOnly)
{
}

WordNavigationAcquaintanceScreen::WordNavigationAcquaintanceScreen(ScreenContext& context)
    : PracticeLessonScreen(context, QStringLiteral("WordNavigationAcquaintance"), textOnly)
{
}

}  // namespace tavrinex
