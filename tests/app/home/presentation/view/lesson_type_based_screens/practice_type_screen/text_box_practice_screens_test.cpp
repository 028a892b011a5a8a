/*
 * Opens each text box practice screen through its factory function, as the route table does, over
 * a character editing practice lesson whose tasks are stored in a real database. storeTasks gives
 * every task the same instruction and two sub-tasks expecting one input, plus optional preloaded
 * text, so answering the first sub-task moves to a second of the same task. The tests check each
 * screen's name, its silence to the screen reader, its box width and that the box is not editable
 * to accessibility. They then check when the line and word boxes appear and how a mouse press
 * restores the box cursor.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/text_box_practice_screens.h"

#include "core/util/keys/keycode_mapping.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_editing_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_box.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"
#include "support/accessibility_probe.h"
#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The screens as the route table opens them, over the lesson's fakes and a real database.
class TextBoxPracticeScreensTest : public testing::AcquaintanceLesson<CharacterEditingPracticeController> {
protected:
    // Takes the screen's factory by pointer so every screen type opens through the same show,
    // focus and speech steps.
    std::unique_ptr<QWidget> open(std::unique_ptr<QWidget> (*screenFor)(ScreenContext&))
    {
        auto screen = screenFor(fx.context);
        testing::showActive(*screen);
        screen->setFocus();
        finishSpeech(2);
        return screen;
    }
    void storeTasks(const std::vector<std::pair<QString, QString>>& tasks)
    {
        std::vector<testing::StoredTask> stored;
        for (const auto& [text, input] : tasks)
            stored.push_back({.instruction = u"Move"_s,
                              .subTasks = {{.expectedInput = input, .instruction = u"Press it"_s},
                                           {.expectedInput = input, .instruction = u"Again"_s}},
                              .preloadedText = text});
        fx.storeTasks(u"S1"_s, stored);
    }
    // Gives the box only while it is visible within the screen, so a hidden box counts as absent.
    static const LessonTextBox* shownBox(QWidget& screen)
    {
        const auto* box = screen.findChild<LessonTextBox*>();
        return box && box->isVisibleTo(&screen) ? box : nullptr;
    }
};

TEST_F(TextBoxPracticeScreensTest, EachScreenFocusesTheTitleAndItsBoxIsNoEditableText)
{
    storeTasks({{u"salad"_s, u"RightArrow"_s}});
    struct Case {
        std::unique_ptr<QWidget> (*screen)(ScreenContext&);
        QString name;
        int width;
    };
    const Case cases[] = {{characterEditingPracticeScreen, u"CharacterEditingPractice"_s, 200},
                          {characterNavigationPracticeScreen, u"CharacterNavigationPractice"_s, 200},
                          {lineNavigationPracticeScreen, u"LineNavigationPractice"_s, 600},
                          {wordEditingPracticeScreen, u"WordEditingPractice"_s, 200},
                          {wordNavigationPracticeScreen, u"WordNavigationPractice"_s, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The lesson is run again before each case, so every screen opens on its own run.
        runTheLesson();
        const auto screen = open(c.screen);
        EXPECT_EQ(screen->objectName(), c.name);
        // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
        EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
        EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());
        const LessonTextBox* box = shownBox(*screen);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->width(), c.width);
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        // queryAccessibleInterface takes a non-const QObject pointer, hence the cast.
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(const_cast<LessonTextBox*>(box));
        ASSERT_NE(element, nullptr);
        EXPECT_NE(element->role(), QAccessible::EditableText);
        EXPECT_FALSE(element->state().editable);
    }
}

TEST_F(TextBoxPracticeScreensTest, TheLineBoxShowsOnlyInTheFirstSubTaskOfATaskWithTextAndGrowsWithItsLines)
{
    // The first task's text is split by |; the size hint is expected to fit at least three font
    // lines.
    storeTasks({{u"one|two|three"_s, u"DownArrow"_s}, {QString(), u"DownArrow"_s}});
    const auto screen = open(lineNavigationPracticeScreen);
    const LessonTextBox* box = shownBox(*screen);
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->sizeHint().height(), 3 * box->fontMetrics().height());

    // Taps the key, then steps the clock 10 ms at a time, finishing speech, until a new dialog
    // request has been made and no dialog is on top, for at most 1000 steps, about 10 s of virtual
    // time.
    const auto through = [&](std::uint64_t key) {
        fx.keyboard.tap(key);
        fx.scheduler.advance(100);
        const auto before = fx.dialogs.requests().size();
        for (int step = 0; step < 1000 && (fx.dialogs.requests().size() == before || fx.dialogs.topDialog()); ++step) {
            fx.scheduler.advance(10);
            finishSpeaking();
        }
        finishSpeech(3);
    };
    through(4294968065);
    // After the first answer the task's second sub-task is shown, and the box is gone.
    EXPECT_EQ(shownBox(*screen), nullptr);
    // The next task has no text: no box, though Down still moves through the first task's lines.
    through(4294968065);
    EXPECT_EQ(shownBox(*screen), nullptr);
}

TEST_F(TextBoxPracticeScreensTest, APressAnywhereGivesTheBoxItsCursorBack)
{
    storeTasks({{QString(), u"क"_s}});
    const auto screen = open(characterEditingPracticeScreen);
    auto& controller = static_cast<CharacterEditingPracticeController&>(
        static_cast<TextBoxLessonScreen&>(*screen).controller());
    fx.keyboard.tap(KeyCodeMapping().keyCodeByLabel.value(u"क"_s).toULongLong());
    fx.scheduler.advance(1000);
    // After the answer the box has no cursor; a click near the screen's corner gives it back at
    // position 1.
    ASSERT_EQ(controller.textBox().cursor(), -1);
    QTest::mouseClick(screen.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(controller.textBox().cursor(), 1);
    controller.disposeAudioObject();
}

TEST_F(TextBoxPracticeScreensTest, TheWordNavigationBoxIsAbsentWhileTheFirstTaskBringsNoText)
{
    storeTasks({{QString(), u"RightArrow"_s}, {u"later text"_s, u"RightArrow"_s}});
    const auto screen = open(wordNavigationPracticeScreen);
    EXPECT_EQ(shownBox(*screen), nullptr);
}

}  // namespace
}  // namespace tavrinex
