/*
 * Checks the shared dialog pieces on a real stack navigator holding a list page and an unnamed
 * lesson page. It covers the right/wrong picture shown over a lesson, alerts, confirmation and
 * progress dialogs built with dialogRoute, how a dialog is named for a screen reader, and the app
 * bar and menu button. Time runs on a virtual scheduler and audio on a fake player, so the
 * picture's timer and the end of its feedback can be ordered exactly. Each test checks that
 * closing a dialog leaves the route stack back at the lesson, or as the test arranged it.
 */
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/common_app_bar.h"
#include "core/util/session/constant.h"
#include "core/util/dialogs/customized_popup_menu_button.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/dialogs/right_wrong_image_dialog.h"
#include "core/util/dialogs/show_alert_dialog.h"
#include "core/util/dialogs/show_progress_dialog.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/components/confirmation_dialog.h"
#include "platform/screen_reader_hiding.h"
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

    bool pictureShown() const
    {
        // Deleted widgets linger until deferred deletes run, so these are flushed first; otherwise
        // a closed picture could still be found.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto pictures = navigator.topWidget()->findChildren<ShowRightWrongDialog*>();
        return !pictures.isEmpty() && pictures.first()->isVisible();
    }

    QStringList buttonsOnTop() const
    {
        QStringList labels;
        // Labels come from accessible names in child order, so the test sees what a screen reader
        // hears.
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
        // Virtual time at which the feedback ends, or nullopt when it never ends and the timer
        // closes the picture.
        std::optional<std::int64_t> audioEndsAt;
        std::optional<bool> isRightAnswer;
        // Only a wrong answer unblocks the keyboard; otherwise the picture leaves it blocked.
        bool keyboardStaysBlocked;
    } cases[] = {
        {"wrong, audio ends first", 1200, false, false},
        {"right, audio ends with the timer", 5000, true, true},
        {"unjudged, audio never ends", std::nullopt, std::nullopt, true},
        {"wrong, audio never ends", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Flags are reset for each case because each closing clears evaluationInProgress.
        Constants::keyboardBlocked = true;
        Constants::evaluationInProgress = true;
        auto player = std::make_shared<FakeAudioPlayer>(scheduler);
        player->play("feedback");
        scheduler.runPending();
        int closed = 0;
        ShowRightWrongDialog::show(navigator.topWidget(), scheduler, "images/wrong.png", player, c.isRightAnswer,
                                   [&] { ++closed; });
        ASSERT_TRUE(pictureShown()) << c.name;
        if (c.audioEndsAt)
            scheduler.runAfter(std::chrono::milliseconds(*c.audioEndsAt), [player] { player->finishPlaying(); });
        // 4999 stops just short of the timer, so only the case whose audio ends at 1200 has closed
        // by then and cleared the evaluation flag.
        scheduler.advance(4999);
        const bool closedEarly = c.audioEndsAt && *c.audioEndsAt < 5000;
        EXPECT_EQ(pictureShown(), !closedEarly) << c.name;
        EXPECT_EQ(Constants::evaluationInProgress, !closedEarly) << c.name;
        // Running far past the timer, including the audio end at 5000 that coincides with it, must
        // still give exactly one closing.
        scheduler.advance(10000);
        EXPECT_FALSE(pictureShown()) << c.name;
        EXPECT_EQ(closed, 1) << c.name;
        EXPECT_EQ(navigator.routeNames(), QStringList({"Lesson list screen", ""})) << c.name;
        // The state-change line is logged once for each case whose audio actually ends, and not at
        // all otherwise.
        EXPECT_EQ(log.allLines().count("Right wrong player state changed"), c.audioEndsAt ? 1 : 0) << c.name;
        EXPECT_EQ(Constants::keyboardBlocked, c.keyboardStaysBlocked) << c.name;
        EXPECT_FALSE(Constants::evaluationInProgress) << c.name;
    }
}

TEST_F(SharedDialogsTest, RightWrongPictureGoneWithItsScreenReportsOnceAndClosesNothingElse)
{
    Constants::evaluationInProgress = true;
    auto player = std::make_shared<FakeAudioPlayer>(scheduler);
    int closed = 0;
    ShowRightWrongDialog::show(navigator.topWidget(), scheduler, "images/right.png", player, true, [&] { ++closed; });
    // Popping the lesson destroys the picture with it; flushing deferred deletes makes that happen
    // now.
    navigator.pop();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Destruction counts as the closing, so a later completion or timer must not report it again.
    EXPECT_EQ(closed, 1);
    player->setPlayerState(PlayerState::completed);
    scheduler.advance(6000);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(navigator.routeNames(), QStringList({"Lesson list screen"}));
    // Nothing else is popped, and the evaluation flag stays set because the picture did not close
    // on its own.
    EXPECT_TRUE(Constants::evaluationInProgress);
}

TEST_F(SharedDialogsTest, RightWrongPictureLeavesTheFocusAndTheScreenReaderOnTheLesson)
{
    auto* lesson = navigator.topWidget();
    lesson->setFocusPolicy(Qt::StrongFocus);
    lesson->setFocus();
    auto player = std::make_shared<FakeAudioPlayer>(scheduler);
    ShowRightWrongDialog::show(lesson, scheduler, "images/right.png", player, true);
    ASSERT_TRUE(pictureShown());
    EXPECT_EQ(QApplication::focusWidget(), lesson);
    QWidget* picture = lesson->findChild<QWidget*>("right");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(isHiddenFromScreenReader(*picture));
    // The picture takes 30 % of each side, 384 by 216 of 1280 by 720, and sits at ((1280-384)/2,
    // (720-216)/2) = (448, 252). It does not take the focus.
    EXPECT_EQ(picture->geometry(), QRect(448, 252, 384, 216));  // 30 % of the screen, centred

    // A page pushed over the lesson stays when the picture closes.
    navigator.push(Route::page("Game Lessons", [] { return std::make_unique<QLabel>("games"); }));
    // The completion closes the picture but does not pop the page pushed over the lesson.
    player->setPlayerState(PlayerState::completed);
    EXPECT_EQ(navigator.routeNames(), QStringList({"Lesson list screen", "", "Game Lessons"}));
    navigator.pop();
    // Focus returns to the lesson once the page above it goes.
    EXPECT_EQ(QApplication::focusWidget(), lesson);
    EXPECT_FALSE(pictureShown());
}

TEST_F(SharedDialogsTest, AlertWithoutTitleFocusesTheMessageAndShowsNoButtonRow)
{
    // An empty controls list gives no button row, and with no title the message takes the focus.
    navigator.push(dialogRoute([] { return std::make_unique<ShowAlertDialog>("", "Saved", std::vector<ControlFactory>{}, true); },
                               ShowAlertDialog::look(true), navigator));
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Saved", true}));
    EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), QStringList{"Saved"});
    EXPECT_TRUE(buttonsOnTop().isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // an ordinary alert may be dismissed
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(SharedDialogsTest, DialogIsNamedByItsTitleOnlyWhereTheFocusedFieldDoesNotSayIt)
{
    const struct {
        const char* title;
        const char* focusedText;  // nullptr: the content takes the focus itself
        const char* dialogName;
    } cases[] = {
        {"Success", "Success", ""},
        {"Contact Us", "Call 020 1234", "Contact Us"},
        {"Lesson List", nullptr, "Lesson List"},
    };
    // The dialog is named by the content's window title, unless the focused field already
    // announces that exact text, as with "Success".
    for (const auto& c : cases) {
        navigator.push(dialogRoute(
            [&c] {
                auto content = std::make_unique<QWidget>();
                content->setWindowTitle(c.title);
                if (c.focusedText)
                    content->setFocusProxy(new AnnouncementField(c.focusedText, 0, 1, content.get()));
                else
                    content->setFocusPolicy(Qt::StrongFocus);
                return content;
            },
            DialogLook{}, navigator));
        EXPECT_EQ(accessibleElement(navigator.topWidget()), (AccessibleElement{QAccessible::Dialog, c.dialogName, true}))
            << c.title;
        navigator.pop();
    }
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
    // A press answers "Yes" or "No" whatever the buttons say; Escape still calls back, with an
    // empty QVariant.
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
        // Each answer pops only the dialog.
        EXPECT_EQ(navigator.depth(), 2);
    }
}

TEST_F(SharedDialogsTest, ProgressDialogShowsSpinnerWhileLoadingAndOkayOnceUpdated)
{
    const struct {
        // The first flag adds a "Loading" spinner and isUpdated adds an Okay button; the message
        // is announced and focused in every case.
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
        // An updated dialog is closed with its Okay button, and the others by popping the route.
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
    // The menu holds a single item, and triggering it pushes the theme dialog on the same
    // navigator.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->text(), "Accessibility Option");
    items.first()->trigger();
    // The theme dialog speaks for itself: the screen reader is told nothing of it.
    EXPECT_TRUE(isHiddenFromScreenReader(*navigator.topWidget()));
}

}  // namespace
