/*
 * Shows the help lesson in the common lesson frame under the object name "Help", with only the
 * lesson's text lines as content.
 */
#include "home/presentation/view/lesson_type_based_screens/help_type_screen/help_screen.h"

#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

namespace tavrinex {
namespace {

QWidget* helpLines(const HelpController::ViewState& state) { return lessonTextLines(state); }

}  // namespace

Help::Help(ScreenContext& context) : LessonScreen(context, QStringLiteral("Help"), helpLines) {}

}  // namespace tavrinex
