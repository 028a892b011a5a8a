#include "home/presentation/view/components/change_course_language_dialog.h"

#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_stores.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class ChangeCourseLanguageDialogTest : public ::testing::Test {
protected:
    ChangeCourseLanguageDialogTest()
    {
        // The root is shown and activated so key clicks and focus reach real widgets.
        root.resize(1280, 720);
        showActive(root);
        // A base page under the dialog makes depth 2 mean "dialog open" and depth 1 mean "dialog
        // closed".
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
    }

    void open(bool isFirstSelection)
    {
        ChangeCourseLanguageDialog::show(navigator, repository, isFirstSelection,
                                         [this](std::optional<QString> answer) {
                                             answered = true;
                                             result = std::move(answer);
                                         });
    }
    QComboBox* choiceList() const { return navigator.topWidget()->findChild<QComboBox*>(); }
    // Returns nullptr when no button has that text, which lets a test assert that the first-run
    // form has no CANCEL.
    QPushButton* button(const QString& label) const
    {
        for (auto* found : navigator.topWidget()->findChildren<QPushButton*>())
            if (found->text() == label)
                return found;
        return nullptr;
    }
    // The refusal under the list, when shown.
    QString message() const
    {
        // The heading is also an AnnouncementField, so it is skipped by its text. Hidden fields
        // are skipped too, and the result is empty when no refusal shows.
        for (auto* field : navigator.topWidget()->findChildren<AnnouncementField*>())
            if (field->announcement() != ChangeCourseLanguageDialog::title && field->isVisibleTo(navigator.topWidget()))
                return field->announcement();
        return {};
    }
    bool dialogShown() const { return navigator.depth() == 2; }

    // Members build in declaration order: the fake stores exist before the repository, and the
    // root exists before the navigator that takes it.
    FakeStores stores;
    HomeRepository repository{HomeRemoteDatasource::instance()};
    QWidget root;
    StackNavigator navigator{root};
    bool answered = false;
    std::optional<QString> result;
};

TEST_F(ChangeCourseLanguageDialogTest, FirstRunFormClosesOnlyThroughAValidOk)
{
    open(true);

    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Course Language Option", true}));
    EXPECT_EQ(choiceList()->currentText(), "Select Language");
    EXPECT_EQ(button("CANCEL"), nullptr);
    // In the first-run form Escape must not close the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(dialogShown());

    // OK with the placeholder still chosen is refused: the dialog stays, the refusal shows, and
    // nothing is stored.
    QTest::keyClick(button("OK"), Qt::Key_Space);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(message(), "Please select a language to continue");
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), std::nullopt);

    choiceList()->setFocus();
    QTest::keyClick(choiceList(), Qt::Key_Down);  // Marathi
    QTest::keyClick(choiceList(), Qt::Key_Down);  // Hindi
    EXPECT_EQ(choiceList()->currentText(), "Hindi");
    QTest::keyClick(button("OK"), Qt::Key_Space);

    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(answered);
    // The answer is the course code, not the shown name.
    EXPECT_EQ(result, "HI");
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "HI");
}

TEST_F(ChangeCourseLanguageDialogTest, MenuFormOpensOnTheStoredCourseAndCancelStoresNothing)
{
    LocalSfStorage().changeCourseLanguage("EN_MR");
    open(false);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Course Language Option", true}));
    EXPECT_EQ(choiceList()->currentText(), "English Typing Marathi Instructions");

    choiceList()->setFocus();
    QTest::keyClick(choiceList(), Qt::Key_Down);
    QTest::keyClick(button("CANCEL"), Qt::Key_Space);

    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(answered);
    // Cancel answers with an empty string, and the Down press before it changes nothing in
    // storage.
    EXPECT_EQ(result, "");
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "EN_MR");
}

TEST_F(ChangeCourseLanguageDialogTest, MenuFormGivesTheChosenCourseAndLeavesTheStoredOneInUse)
{
    LocalSfStorage().changeCourseLanguage("EN_MR");
    open(false);
    choiceList()->setFocus();
    QTest::keyClick(choiceList(), Qt::Key_Down);  // English Typing Hindi Instructions
    QTest::keyClick(button("OK"), Qt::Key_Space);

    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(result, "EN_HI");
    // The lesson list stores it once that course is on the computer.
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "EN_MR");
}

TEST_F(ChangeCourseLanguageDialogTest, MenuFormClosedWithEscapeGivesNoResult)
{
    open(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(answered);
    // Escape in the menu form closes it, and the callback still runs with nullopt.
    EXPECT_EQ(result, std::nullopt);
}

TEST_F(ChangeCourseLanguageDialogTest, AStoredCourseTheDialogDoesNotOfferShowsSelectLanguage)
{
    LocalSfStorage().changeCourseLanguage("EN_KN");
    open(false);
    // EN_KN is stored but not among the offered courses, so the list falls back to the placeholder
    // and OK is refused again.
    EXPECT_EQ(choiceList()->currentText(), "Select Language");
    QTest::keyClick(button("OK"), Qt::Key_Space);
    EXPECT_EQ(message(), "Please select a language to continue");
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "EN_KN");
}

// The refusal is read to the learner as it comes, on every refused OK: it takes the focus,
// and the list is named by the dialog's heading with its choice as the value.
TEST_F(ChangeCourseLanguageDialogTest, EveryRefusedOkGivesTheRefusalTheFocus)
{
    open(true);
    const AccessibleElement refusal{QAccessible::EditableText, "Please select a language to continue", true};
    // Two passes show the refusal takes the focus on a repeated refusal too, not just the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        button("OK")->setFocus();
        QTest::keyClick(button("OK"), Qt::Key_Return);
        EXPECT_EQ(focusedElement(), refusal);
    }
    // Backtab from the refusal lands on the list. The list is named by the heading and exposes its
    // current choice as its value.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::ComboBox, "Course Language Option", true}));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(choiceList());
    EXPECT_EQ(list->text(QAccessible::Value), "Select Language");

    QTest::keyClick(choiceList(), Qt::Key_Down);
    EXPECT_EQ(list->text(QAccessible::Value), "Marathi");
    button("OK")->setFocus();
    QTest::keyClick(button("OK"), Qt::Key_Return);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(result, "MR");
}

// After a refusal the learner chooses a course: the refusal goes, and Tab from the list reaches
// OK, whose Enter closes the dialog.
TEST_F(ChangeCourseLanguageDialogTest, ACourseChosenAfterARefusalLeavesTabToOk)
{
    open(true);
    button("OK")->setFocus();
    QTest::keyClick(button("OK"), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(choiceList(), Qt::Key_Down);
    QTest::keyClick(choiceList(), Qt::Key_Down);
    // Choosing a real course hides the refusal, so message() finds no visible field and returns
    // "".
    EXPECT_EQ(message(), "");

    // With the refusal hidden, Tab from the list goes straight to OK.
    QTest::keyClick(choiceList(), Qt::Key_Tab);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "OK", true}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(result, "HI");
}

}  // namespace
