#include "core/util/dialogs/common_app_bar.h"
#include "core/util/session/constant.h"
#include "core/util/dialogs/customized_popup_menu_button.h"
#include "core/util/dialogs/right_wrong_image_dialog.h"
#include "core/util/dialogs/show_alert_dialog.h"
#include "core/util/dialogs/show_progress_dialog.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/components/confirmation_dialog.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_audio_player.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class SharedDialogsTest : public ::testing::Test {
protected:
    SharedDialogsTest()
    {
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
        navigator.push(Route::page("", [] { return std::make_unique<QLabel>("lesson"); }));
    }

    QStringList buttonsOnTop() const
    {
        QStringList labels;
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>())
            labels << accessibleElement(button).name;
        return labels;
    }

    QWidget root;
    StackNavigator navigator{root};
    VirtualScheduler scheduler;
};

TEST_F(SharedDialogsTest, RightWrongPictureClosesOnceWhenTheAudioEndsOrAfterFiveSeconds)
{
    const struct {
        const char* name;
        std::optional<std::int64_t> audioEndsAt;
        std::optional<bool> isRightAnswer;
        bool keyboardStaysBlocked;
    } cases[] = {
        {"wrong, audio ends first", 1200, false, false},
        {"right, audio ends with the timer", 5000, true, true},
        {"unjudged, audio never ends", std::nullopt, std::nullopt, true},
        {"wrong, audio never ends", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Constants::keyboardBlocked = true;
        Constants::evaluationInProgress = true;
        auto player = std::make_shared<FakeAudioPlayer>(scheduler);
        player->play("feedback");
        scheduler.runPending();
        ShowRightWrongDialog::show(navigator, scheduler, "images/wrong.png", player, c.isRightAnswer);
        ASSERT_EQ(navigator.depth(), 3) << c.name;
        EXPECT_EQ(accessibleElement(navigator.topWidget()).name, "wrong");
        if (c.audioEndsAt)
            scheduler.runAfter(std::chrono::milliseconds(*c.audioEndsAt), [player] { player->finishPlaying(); });
        scheduler.advance(4999);
        const bool closedEarly = c.audioEndsAt && *c.audioEndsAt < 5000;
        EXPECT_EQ(navigator.depth(), closedEarly ? 2 : 3) << c.name;
        EXPECT_EQ(Constants::evaluationInProgress, !closedEarly) << c.name;
        scheduler.advance(10000);
        EXPECT_EQ(navigator.routeNames(), QStringList({"Lesson list screen", ""})) << c.name;
        EXPECT_EQ(log.allLines().count("Right wrong player state changed"), c.audioEndsAt ? 1 : 0) << c.name;
        EXPECT_EQ(Constants::keyboardBlocked, c.keyboardStaysBlocked) << c.name;
        EXPECT_FALSE(Constants::evaluationInProgress) << c.name;
    }
}

TEST_F(SharedDialogsTest, RightWrongPictureClosedByOthersDoesNotCloseAgain)
{
    auto player = std::make_shared<FakeAudioPlayer>(scheduler);
    ShowRightWrongDialog::show(navigator, scheduler, "images/right.png", player, true);
    navigator.pop();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    player->setPlayerState(PlayerState::completed);
    scheduler.advance(6000);
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(SharedDialogsTest, AlertWithoutTitleFocusesTheMessageAndShowsNoButtonRow)
{
    navigator.push(dialogRoute([] { return std::make_unique<ShowAlertDialog>("", "Saved", std::vector<ControlFactory>{}, true); },
                               ShowAlertDialog::look(true), navigator));
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Saved", true}));
    EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), QStringList{"Saved"});
    EXPECT_TRUE(buttonsOnTop().isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // an ordinary alert may be dismissed
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(SharedDialogsTest, ConfirmationAnswersYesOrNoAndNothingWhenDismissed)
{
    const struct {
        bool isDownload;
        const char* pressed;
        QStringList buttons;
        QVariant result;
    } cases[] = {
        {true, "Download", {"Download", "Cancel"}, QString("Yes")},
        {true, "Cancel", {"Download", "Cancel"}, QString("No")},
        {false, "Yes", {"Yes", "No"}, QString("Yes")},
        {false, "No", {"Yes", "No"}, QString("No")},
        {false, nullptr, {"Yes", "No"}, QVariant()},
    };
    for (const auto& c : cases) {
        std::optional<QVariant> result;
        ConfirmationDialog::show(navigator, "Do you want to logout?", c.isDownload, [&](const QVariant& value) { result = value; });
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Do you want to logout?", true}));
        EXPECT_EQ(accessibleElement(navigator.topWidget()).role, QAccessible::Dialog);
        EXPECT_EQ(buttonsOnTop(), c.buttons);
        if (c.pressed) {
            for (auto* button : navigator.topWidget()->findChildren<QPushButton*>()) {
                if (button->text() == c.pressed)
                    QTest::keyClick(button, Qt::Key_Return);
            }
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.result);
        EXPECT_EQ(navigator.depth(), 2);
    }
}

TEST_F(SharedDialogsTest, ProgressDialogShowsSpinnerWhileLoadingAndOkayOnceUpdated)
{
    const struct {
        ProgressDialogState state;
        QStringList names;
    } cases[] = {
        {{false, false}, {"Updating profile"}},
        {{true, false}, {"Loading", "Updating profile"}},
        {{false, true}, {"Updating profile", "Okay"}},
    };
    for (const auto& c : cases) {
        navigator.push(dialogRoute([&] { return std::make_unique<ShowProgressDialog>(c.state, "Updating profile", navigator); },
                                   ShowProgressDialog::look(), navigator));
        EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), c.names);
        EXPECT_EQ(focusedElement().name, "Updating profile");
        if (c.state.isUpdated)
            navigator.topWidget()->findChild<QPushButton*>()->click();
        else
            navigator.pop();
        EXPECT_EQ(navigator.depth(), 2);
    }
}

TEST_F(SharedDialogsTest, AppBarAndMenuButtonHaveStandardRolesAndTheMenuOpensTheThemeDialog)
{
    const GeneralAppBar bar("1. Character Falling");
    EXPECT_EQ(accessibleElement(const_cast<GeneralAppBar*>(&bar)).role, QAccessible::ToolBar);
    EXPECT_EQ(accessibleElement(const_cast<GeneralAppBar*>(&bar)).name, "1. Character Falling");
    EXPECT_EQ(bar.sizeHint().height(), 56);

    FakeStores stores;
    FontColorThemeController theme;
    FakeTextToSpeechFactory speech;
    CustomizedPopupMenuButton button(navigator, theme, speech);
    EXPECT_EQ(accessibleElement(&button).role, QAccessible::ButtonMenu);
    EXPECT_EQ(accessibleElement(&button).name, "Show menu");
    const QList<QAction*> items = button.menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->text(), "Accessibility Option");
    items.first()->trigger();
    EXPECT_EQ(accessibleElement(navigator.topWidget()), (AccessibleElement{QAccessible::Dialog, "Showing Accessibility options", true}));
}

}  // namespace
