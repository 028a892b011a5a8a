/*
 * Shows the game or test lesson list for a category and redraws its body from the fetch state of
 * GameAndTestTypeLessonListController. The constructor builds a header (title and more-options
 * button), an empty body layout and the sponsor panel. It subscribes render to the state before
 * calling init, then renders once. Each render swaps the body widget for one that matches the
 * current state, and once rows exist it focuses the first row after the next frame. guard_ wraps
 * the callbacks that can arrive later (the scheduled focus and the menu result); the destructor
 * releases it and cancels the subscription and the pending focus.
 */
#include "home/presentation/view/base_screens/game_and_test_type_lesson_list_screen.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/game_and_test_list/game_and_test_lesson_rows.h"
#include "home/presentation/view/lesson_list/more_options_menu.h"
#include "home/presentation/view/lesson_list/sponsor_panel.h"
#include "platform/clock.h"
#include "platform/screen_reader_hiding.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

QWidget* statusText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

GameAndTestTypeLessonListScreen::GameAndTestTypeLessonListScreen(ScreenContext& context, LessonListCategory category)
    : context_(context),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_, category)
{
    setObjectName(u"GameAndTestTypeLessonListScreen"_s);
    title_ = new AnnouncementField(titleOf(category), 24, 1, this);
    moreOptions_ = new QToolButton(this);
    moreOptions_->setText(u"\u22EE"_s);
    moreOptions_->setFocusPolicy(Qt::StrongFocus);
    moreOptions_->setStyleSheet(u"QToolButton:focus { background: lightgrey; border: 2px solid blue; }"_s);
    // Lets eventFilter report the button's focus-in to the controller.
    moreOptions_->installEventFilter(this);
    connect(moreOptions_, &QToolButton::clicked, this, [this] { openMoreOptions(); });

    auto* header = new QHBoxLayout;
    header->addWidget(title_, 1);
    header->addWidget(moreOptions_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    bodyLayout_ = new QVBoxLayout;
    layout->addLayout(bodyLayout_, 1);
    auto* sponsors = new QHBoxLayout;
    sponsors->addStretch();
    // The sponsor panel is told whether the active theme is dark.
    sponsors->addWidget(new SponsorPanel(context.theme.activeTheme().brightness == Brightness::dark, this));
    layout->addLayout(sponsors);
    setFocusProxy(title_);
    // The rows and the button announce themselves: the screen reader says nothing of the screen.
    hideFromScreenReader(*this);

    // Subscribed before init, so any state change init makes is rendered.
    state_ = controller_.fetchDataFromServerState.subscribe([this](const auto&) { render(); });
    controller_.init();
    // Renders once for the state as it stands after init, including when init changed nothing.
    render();
}

GameAndTestTypeLessonListScreen::~GameAndTestTypeLessonListScreen()
{
    // The guard, the pending first-row focus and the state subscription are ended here, before the
    // members they refer to are destroyed.
    guard_.release();
    firstRowFocus_.cancel();
    state_.cancel();
}

QString GameAndTestTypeLessonListScreen::titleOf(LessonListCategory category)
{
    // Any category other than games gets the test title.
    return category == LessonListCategory::games ? u"Game Lessons"_s : u"Test Lessons"_s;
}

void GameAndTestTypeLessonListScreen::render()
{
    const FetchDataFromServerState state = controller_.fetchDataFromServerState.value();
    // The menu button is shown only when the lessons are ready.
    moreOptions_->setVisible(state.lessonsReady());
    // If the focus sits inside the body about to be deleted, it moves to the title first so it
    // doesn't disappear with the widget.
    if (body_ && body_->isAncestorOf(QApplication::focusWidget()))
        title_->setFocus();
    // On the first render body_ is null and the delete does nothing; deleting an old body also
    // removes it from bodyLayout_.
    delete body_;
    body_ = nullptr;
    rows_ = nullptr;
    const auto& lessons = state.lessons();
    // The checks run in order: not started gives an empty widget, local loading a busy bar, not
    // ready the failure text, and a ready but null or empty list the no-lessons text; only a
    // non-empty list gets rows.
    if (!state.started()) {
        body_ = new QWidget;
    } else if (state.loadingLocalLessons()) {
        auto* progress = new QProgressBar;
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        body_ = progress;
    } else if (!state.lessonsReady()) {
        body_ = statusText(GameAndTestTypeLessonListController::failureText);
    } else if (!lessons || lessons->empty()) {
        body_ = statusText(GameAndTestTypeLessonListController::noLessonsText);
    } else {
        rows_ = new GameAndTestLessonRows(
            convertDBModelIntoLessonModel(*lessons, QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   clockOf(context_.services).now().time_since_epoch())
                                                   .count())),
            {.rowFocused = [this](int index) { controller_.playLessonNameAudio(index); },
             .rowActivated = [this](int index) { controller_.onLessonTapped(index); }});
        body_ = rows_;
        // Deferred until after the next frame. It takes the focus only if nothing has it or the
        // title does, and rows_ is checked again because a later render may have replaced or
        // cleared it.
        firstRowFocus_ = context_.services.scheduler->runAfterNextFrame(guard_.wrap([this] {
            if (rows_ && (!QApplication::focusWidget() || QApplication::focusWidget() == title_))
                rows_->focusFirstRow();
        }));
    }
    // Every body variant, the rows included, is hidden from the screen reader and lets mouse
    // events pass through.
    hideFromScreenReader(*body_);
    body_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bodyLayout_->addWidget(body_);
    // Called after every render, whatever state was drawn.
    controller_.screenBuilt();
}

bool GameAndTestTypeLessonListScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus-in on the more-options button is reported; the event then goes on to the base
    // filter unchanged.
    if (watched == moreOptions_ && event->type() == QEvent::FocusIn)
        controller_.moreOptionsFocused();
    return QWidget::eventFilter(watched, event);
}

void GameAndTestTypeLessonListScreen::openMoreOptions()
{
    // The result callback is wrapped in guard_ because the menu can close after this screen is
    // gone.
    context_.navigator.pushForResult(
        MoreOptionsMenu::route(context_.navigator, Constants::menuItemListForGameAndTestLessons),
        guard_.wrap([this](const QVariant& item) {
            // An invalid result is ignored; a valid one is passed to the controller as a string.
            if (item.isValid())
                controller_.onPopupMenuItemSelected(item.toString());
        }));
}

}  // namespace tavrinex
