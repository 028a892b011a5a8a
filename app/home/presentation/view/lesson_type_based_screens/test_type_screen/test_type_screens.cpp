/*
 * Opens the screen of each test lesson type. Every function hands its type's controller and a
 * screen name to TextBoxLessonScreen::open and returns the widget it builds, owned by the caller.
 * All nine pass no look and no follow hook, so each test screen takes the text-box lesson screen's
 * default form. Only the controller decides what each test asks and checks.
 */
#include "home/presentation/view/lesson_type_based_screens/test_type_screen/test_type_screens.h"

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_editing_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_navigation_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/sentence_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/line_editing_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_editing_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/line_navigation_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_navigation_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_test_controller.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

namespace tavrinex {

std::unique_ptr<QWidget> characterTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<CharacterTestController>(context, QStringLiteral("CharacterTest"));
}

std::unique_ptr<QWidget> wordTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<WordTestController>(context, QStringLiteral("WordTest"));
}

std::unique_ptr<QWidget> characterEditingTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<CharacterEditingTestController>(context, QStringLiteral("CharacterEditingTest"));
}

std::unique_ptr<QWidget> sentenceTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<SentenceTestController>(context, QStringLiteral("SentenceTest"));
}

std::unique_ptr<QWidget> wordEditingTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<WordEditingTestController>(context, QStringLiteral("WordEditingTest"));
}

std::unique_ptr<QWidget> lineEditingTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<LineEditingTestController>(context, QStringLiteral("LineEditingTest"));
}

std::unique_ptr<QWidget> characterNavigationTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<CharacterNavigationTestController>(context,
                                                                        QStringLiteral("CharacterNavigationTest"));
}

std::unique_ptr<QWidget> wordNavigationTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<WordNavigationTestController>(context, QStringLiteral("WordNavigationTest"));
}

std::unique_ptr<QWidget> lineNavigationTestScreen(ScreenContext& context)
{
    return TextBoxLessonScreen::open<LineNavigationTestController>(context, QStringLiteral("LineNavigationTest"));
}

}  // namespace tavrinex
