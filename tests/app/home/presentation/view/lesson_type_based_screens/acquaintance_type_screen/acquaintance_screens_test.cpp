#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/character_acquaintance_screen.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/key_acquaintance_screen.h"

#include "support/accessibility_probe.h"
#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The screens as the route table opens them, over the lesson's fakes and a real database.
class AcquaintanceScreensTest : public testing::AcquaintanceLesson<CharacterAcquaintanceController> {
protected:
    template <typename Screen>
    std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>(fx.context);
        testing::showActive(*screen);
        screen->setFocus();
        finishSpeech(2);
        return screen;
    }

    static const QLabel* labelIn(const QWidget& screen, const QString& family)
    {
        for (const QLabel* label : screen.findChildren<QLabel*>())
            if (label->font().family() == family && label->isVisibleTo(&screen))
                return label;
        return nullptr;
    }
};

TEST_F(AcquaintanceScreensTest, CharacterScreenFocusesTheLessonTitleAndDrawsTheExpectedKey)
{
    storeSubTasks({u"Enter"_s});
    const auto screen = open<CharacterAcquaintanceScreen>();

    // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
    EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
    EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());

    const QLabel* key = labelIn(*screen, u"SpecialKey"_s);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->text() == u"Â"_s || key->text() == u"Enter"_s);
}

TEST_F(AcquaintanceScreensTest, KeyScreenShowsThePressedKeyAndTheF10Help)
{
    storeSubTasks({u"12 keys out of (12 function keys and/or delete key)"_s});
    const auto screen = open<KeyAcquaintanceScreen>();
    // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
    EXPECT_EQ(testing::focusedElement(), testing::silentFocus);

    fx.keyboard.tap(4294969354);
    fx.scheduler.advance(200);
    const QLabel* key = labelIn(*screen, u"SpecialKey"_s);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(), u"°"_s);
    const QString help = screen->controller().f10HelpText().value();
    ASSERT_FALSE(help.isEmpty());
    bool helpShown = false;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        helpShown = helpShown || label->text() == help;
    EXPECT_TRUE(helpShown);
    EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());
}

}  // namespace
}  // namespace tavrinex
