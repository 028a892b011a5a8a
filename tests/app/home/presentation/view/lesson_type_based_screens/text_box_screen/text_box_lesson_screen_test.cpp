#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_box.h"
#include "support/accessibility_probe.h"
#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

class TextBoxLessonScreenTest : public testing::AcquaintanceLesson<WordPracticeController> {};

TEST_F(TextBoxLessonScreenTest, TheLessonTitleHasTheFocusAndTheBoxIsNoEditableTextButShowsTheTyping)
{
    fx.chooseCourse(u"EN"_s);
    storeSubTasks({u"cat"_s});
    const auto screen = TextBoxLessonScreen::open<WordPracticeController>(fx.context, u"WordPractice"_s);
    testing::showActive(*screen);
    screen->setFocus();
    finishSpeech(2);

    // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
    EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
    EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());

    const auto* box = screen->findChild<LessonTextBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 200);
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(const_cast<LessonTextBox*>(box));
    ASSERT_NE(element, nullptr);
    EXPECT_NE(element->role(), QAccessible::EditableText);
    EXPECT_FALSE(element->state().editable);

    fx.keyboard.tap('c');
    fx.keyboard.tap('a');
    // The box the screen shows is the lesson's own.
    EXPECT_EQ(screen->findChild<LessonTextBox*>(), box);
    auto& controller = static_cast<WordPracticeController&>(screen->controller());
    EXPECT_EQ(controller.textBox().text(), u"ca"_s);

    // Word practice shows the sub-task's success text at 20 points.
    fx.keyboard.tap('t');
    fx.scheduler.advance(200);
    fx.keyboard.tap(4294967309);
    // The screen's own dialogs: the picture closes by itself within its 5 s.
    const QLabel* success = nullptr;
    for (int step = 0; step < 1000 && !success; ++step) {
        fx.scheduler.advance(10);
        finishSpeaking();
        for (const QLabel* label : screen->findChildren<QLabel*>())
            if (label->text() == u"Well done"_s)
                success = label;
    }
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->font().pointSize(), 20);
    controller.disposeAudioObject();
}

}  // namespace
}  // namespace tavrinex
