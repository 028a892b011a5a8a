/*
 * Opens the help screen over a lesson with one stored sub-task and lets its opening speech run
 * out. It then checks that the instruction texts sit in visible labels, while the screen reader
 * meets only a silent focus and an empty accessible tree.
 */
#include "home/presentation/view/lesson_type_based_screens/help_type_screen/help_screen.h"

#include "support/accessibility_probe.h"
#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using HelpScreenTest = testing::AcquaintanceLesson<HelpController>;

TEST_F(HelpScreenTest, ShowsTheInstructionsButNothingReachesTheScreenReader)
{
    Constants::currentLessonTitle = u"2. हेल्प मार्गदर्शक"_s;
    storeSubTasks({u"F4"_s});
    auto screen = std::make_unique<Help>(fx.context);
    testing::showActive(*screen);
    screen->setFocus();
    finishSpeech(2);

    QStringList shown;
    // Only labels visible relative to the screen count, so text held in hidden children cannot
    // satisfy the checks below.
    for (const QLabel* label : screen->findChildren<QLabel*>())
        if (label->isVisibleTo(screen.get()))
            shown << label->text();
    EXPECT_TRUE(shown.contains(u"Find the keys"_s));
    EXPECT_TRUE(shown.contains(u"Press it"_s));
    // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
    EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
    EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());
}

}  // namespace
}  // namespace tavrinex
