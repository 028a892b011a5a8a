#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/character_practice_screen.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/character_without_kana_matra_practice_screen.h"

#include "support/accessibility_probe.h"
#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The screens as the route table opens them, over the lesson's fakes and a real database.
class PracticeScreensTest : public testing::AcquaintanceLesson<CharacterPracticeController> {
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

    static const QLabel* labelShowing(const QWidget& screen, const QString& text)
    {
        for (const QLabel* label : screen.findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(&screen))
                return label;
        return nullptr;
    }

    // The focused element is the lesson's title; the lesson speaks its content itself.
    static void expectTitleFocused(QWidget& screen)
    {
        const testing::AccessibleElement focused = testing::focusedElement();
        EXPECT_EQ(focused.role, QAccessible::StaticText);
        EXPECT_EQ(focused.name, u"1. Keys"_s);
        EXPECT_EQ(testing::accessibleNamesWithin(&screen), QStringList{u"1. Keys"_s});
    }
};

TEST_F(PracticeScreensTest, CharacterPracticeShowsTheExpectedInputLargeBehindTheTitle)
{
    storeSubTasks({u"k"_s});
    const auto screen = open<CharacterPracticeScreen>();
    expectTitleFocused(*screen);
    const QLabel* input = labelShowing(*screen, u"k"_s);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->font().pixelSize(), 40);
    EXPECT_TRUE(input->font().bold());
}

TEST_F(PracticeScreensTest, WithoutKanaMatraDrawsTheInputInItsFont)
{
    storeSubTasks({u"Enter"_s});
    const auto screen = open<CharacterWithoutKanaMatraPracticeScreen>();
    expectTitleFocused(*screen);
    const QLabel* input = labelShowing(*screen, u"Enter"_s);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->font().family(), u"SpecialKey"_s);
}

}  // namespace
}  // namespace tavrinex
