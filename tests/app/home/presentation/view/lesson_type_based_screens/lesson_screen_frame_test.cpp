/*
 * Drives a LessonScreenFrame over a TestLesson whose single sub-lesson, S1, holds one task
 * expecting Enter, inside an 800 by 600 active window. The fixture subscribes to the lesson's view
 * state and renders every state into the frame with a body factory that builds a fresh label, so
 * the body follows whatever the controller publishes. The tests cover the body's loading, failure
 * and task states, the focused title's silence towards the screen reader, adding and removing the
 * keyboard handler exactly once, and destroying a screen that owns its controller.
 */
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_frame.h"

#include "app/home/presentation/logic/lesson_type_based_controller/lesson_core/test_lesson.h"
#include "platform/screen_reader_hiding.h"
#include "support/accessibility_probe.h"
#include "support/log_capture.h"

#include <QLabel>
#include <QProgressBar>

namespace tavrinex {
namespace {

using namespace testing;

// A frame over a lesson whose sub-lesson expects Enter, in an active window.
class LessonScreenFrameTest : public LessonTest {
protected:
    LessonScreenFrameTest()
    {
        fx.runSubLessons({"S1"});
        fx.storeTasks("S1", {{"Task", "null", {{"Enter", "Press Enter"}}}});
        // The lesson is made before the frame because the frame keeps a reference to it.
        lesson = std::make_unique<TestLesson>(fx.services, fx.context, LessonTypePolicy{}, settings());
        frame = new LessonScreenFrame(fx.keyboard, fx.scheduler, *lesson, &window);
        records = lesson->viewState().subscribe([this](const LessonViewState<>& state) {
            frame->render(state, [] { return new QLabel("Press Enter"); });
        });
        window.resize(800, 600);
        showActive(window);
        frame->setFocus();
    }
    // The frame goes before the lesson it refers to; left to the window, it would be deleted only
    // after the lesson is gone.
    ~LessonScreenFrameTest() override
    {
        delete frame;
        lesson.reset();
    }
    // The texts the body shows now.
    QStringList bodyTexts() const
    {
        QStringList texts;
        for (const QLabel* label : frame->findChildren<QLabel*>())
            if (label->isVisibleTo(frame) && label->text() != Constants::currentLessonTitle)
                texts << label->text();
        return texts;
    }

    QWidget window;
    LessonScreenFrame* frame = nullptr;
};

TEST_F(LessonScreenFrameTest, TheBodyFollowsTheRecordAndStartsWhenTheScreenIsUp)
{
    EXPECT_TRUE(bodyTexts().isEmpty());
    frame->begin();
    // An empty factory is enough for the loading and failure records, which still show a progress
    // bar or a message of their own.
    frame->render(LessonRecord::loadingRecord(), {});
    EXPECT_EQ(frame->findChildren<QProgressBar*>().size(), 1);
    frame->render(LessonRecord::loadFailedRecord(), {});
    EXPECT_EQ(bodyTexts(), QStringList{"Something went wrong"});
    EXPECT_TRUE(frame->findChildren<QProgressBar*>().isEmpty());

    // The controller loads once the screen has shown its first frame.
    fx.scheduler.runPending();
    EXPECT_EQ(bodyTexts(), QStringList{"Press Enter"});
}

TEST_F(LessonScreenFrameTest, TheLessonTitleHoldsTheFocusAndTheScreenReaderFindsNothingToSay)
{
    Constants::currentLessonTitle = "1. Keys";
    LessonScreenFrame titled(fx.keyboard, fx.scheduler, *lesson, &window);
    // No begin() and no scheduler run here: the sub-task record is rendered directly.
    titled.render(LessonRecord::subTaskRecord(std::nullopt, SubTaskTableData{}), [] { return new QLabel("Press Enter"); });
    titled.show();
    titled.setFocus();
    auto* title = qobject_cast<QLabel*>(QApplication::focusWidget());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "1. Keys");
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(namesInAccessibleTree(titled), QStringList());
    EXPECT_TRUE(titled.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(LessonScreenFrameTest, TheKeyHandlerIsAddedOnceAndRemovedOnce)
{
    frame->begin();
    fx.scheduler.runPending();
    // Added twice, a key would reach the lesson twice: a double press, never judged.
    frame->startKeyboardListener();
    fx.scheduler.advance(400);
    answer(letterA);
    // Exactly one wrong attempt shows the single press reached the lesson once.
    EXPECT_EQ(lesson->wrongAttemptCount(), 1);

    LogCapture log;
    frame->stopKeyboardListener();
    // The second stop must do nothing, so the disposal line is logged once.
    frame->stopKeyboardListener();
    EXPECT_EQ(log.allLines().filter("keyboard is disposed").size(), 1);
    EXPECT_FALSE(frame->keyboardHandlerAdded());
    fx.scheduler.advance(10'000);
    answer(letterK);
    EXPECT_EQ(lesson->wrongAttemptCount(), 1);
}

TEST_F(LessonScreenFrameTest, AScreenOwningItsControllerGoesWithoutReachingItAfterwards)
{
    // As a lesson type's screen holds them: the controller a member, the frame a child widget,
    // which Qt deletes after the members are gone.
    struct Screen : QWidget {
        Screen(LessonFixture& fx, LessonSettings settings)
            : controller(fx.services, fx.context, LessonTypePolicy{}, std::move(settings)),
              frame(new LessonScreenFrame(fx.keyboard, fx.scheduler, controller, this))
        {
            frame->begin();
        }
        TestLesson controller;
        LessonScreenFrame* frame;
    };
    // The test has no assertion; it passes when the tap and the timers after the reset run without
    // reaching the destroyed controller.
    auto screen = std::make_unique<Screen>(fx, settings());
    fx.scheduler.runPending();
    screen.reset();
    fx.keyboard.tap(letterA);
    fx.scheduler.advance(1000);
}

}  // namespace
}  // namespace tavrinex
