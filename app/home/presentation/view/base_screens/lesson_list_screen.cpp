/*
 * Assembles the learner's home screen around LessonListController: a header plus a body that is
 * swapped between a LessonRowsView and a LessonListStatusView whenever the LessonListBody derived
 * from the fetch state changes. Where the platform lacks a service, the constructor supplies one:
 * its own downloader and file picker, a shared silent keyboard, and a URL opener that throws.
 * Every controller observable is then subscribed through guard_, so callbacks stop once the guard
 * is released. The widget holding focus inside the screen is kept as the focus proxy, and
 * settleFocus only moves it when it sat in something being replaced. Each time the screen becomes
 * the navigator's top, onScreenShown runs after the next frame.
 */
#include "home/presentation/view/base_screens/lesson_list_screen.h"

#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/lesson_list/dialog_course_language_chooser.h"
#include "home/presentation/view/lesson_list/lesson_list_header.h"
#include "home/presentation/view/lesson_list/lesson_list_status_view.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "platform/keyboard.h"
#include "platform/qt_file_downloader.h"
#include "platform/qt_file_picker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

// The downloading dialog listens to a keyboard only in its too-many-attempts form, which the
// lesson list never shows.
Keyboard& keyboardOf(const PlatformServices& services)
{
    // The function-local static is one instance shared by every screen that falls back to it.
    static Keyboard silentKeyboard;
    return services.keyboard ? *services.keyboard : silentKeyboard;
}

// Where the platform cannot open a browser, "delete account" reports that it could not.
UrlOpener& urlOpenerOf(const PlatformServices& services)
{
    class NoBrowser final : public UrlOpener {
    public:
        void openUrl(const QString&) override { throw AppError(QStringLiteral("No browser can be opened")); }
    };
    static NoBrowser noBrowser;
    return services.urlOpener ? *services.urlOpener : noBrowser;
}

bool isDark(const ScreenContext& context) { return context.theme.activeTheme().brightness == Brightness::dark; }

}  // namespace

// ownDownloader_, ownFilePicker_ and chooser_ are declared before controller_, so they exist when
// the Services capture references to them. header_ comes after controller_ for the same reason.
LessonListScreen::LessonListScreen(ScreenContext& context, LessonListRoutes routes, bool)
    : context_(context),
      ownDownloader_(context.services.fileDownloader
                         ? nullptr
                         : std::make_unique<QtFileDownloader>(*context.services.scheduler)),
      ownFilePicker_(context.services.filePicker ? nullptr : std::make_unique<QtFilePicker>(*this)),
      chooser_(std::make_unique<DialogCourseLanguageChooser>(context.navigator, *context.services.scheduler)),
      controller_(std::make_unique<LessonListController>(
          LessonListController::Services{*context.services.scheduler, clockOf(context.services),
                                         *context.services.audioPlayers, *context.services.speech,
                                         context.services.fileDownloader ? *context.services.fileDownloader
                                                                         : *ownDownloader_,
                                         context.services.filePicker ? *context.services.filePicker
                                                                     : *ownFilePicker_,
                                         context.navigator, *chooser_, urlOpenerOf(context.services),
                                         [this] { return isTopScreen(); }, UserDataUpdateController::shared()},
          std::move(routes))),
      header_(new LessonListHeader(*controller_, isDark(context), this)),
      column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->addWidget(header_);
    // The header stays hidden until replaceBody sees the lessons ready.
    header_->hide();

    LessonListController& controller = *controller_;
    LessonListContentSync& sync = controller.contentSync();
    subscriptions_.push_back(sync.fetchDataFromServerState.subscribe(
        guard_.wrap([this](const FetchDataFromServerState& state) { showLoadState(state); })));
    // Each progress observable is paired with its tag, so showProgress can ignore updates for any
    // source other than the one the current status body displays.
    const std::pair<Observable<double>*, LoadProgress> progressValues[] = {
        {&sync.saveLessonProgress, LoadProgress::saveLesson},
        {&sync.saveOtherMasterProgress, LoadProgress::saveOtherMaster},
        {&sync.downloadMediaProgress, LoadProgress::downloadMedia},
    };
    for (const auto& [value, source] : progressValues) {
        subscriptions_.push_back(
            value->subscribe(guard_.wrap([this, source](double progress) { showProgress(source, progress); })));
    }
    subscriptions_.push_back(controller.lessonList.subscribe(guard_.wrap([this](const auto&) { showLessons(); })));
    subscriptions_.push_back(controller.courseLanguageName.subscribe(
        guard_.wrap([this](const QString& name) { header_->setCourseLanguageName(name); })));
    subscriptions_.push_back(
        controller.userName.subscribe(guard_.wrap([this](const QString& name) { header_->setUserName(name); })));
    subscriptions_.push_back(
        controller.searchText.subscribe(guard_.wrap([this](const QString& text) { header_->setSearchText(text); })));
    subscriptions_.push_back(
        controller.onFocusRequest(guard_.wrap([this](LessonListFocus target) { moveFocus(target); })));
    // The scroll request is dropped while a status body is shown, because no rows view exists
    // then.
    subscriptions_.push_back(controller.onScrollRequest(guard_.wrap([this](int row) {
        if (rowsView_)
            rowsView_->scrollToRow(row);
    })));
    // Shown first, or again once the screens over it are gone: the list catches up.
    subscriptions_.push_back(context.navigator.addListener(guard_.wrap([this] {
        // The listener runs on every navigator change, so wasTopScreen_ catches only the
        // false-to-true edge. Pushing a dialog and then popping it triggers onScreenShown exactly
        // once, on the pop.
        const bool top = isTopScreen();
        if (top && !wasTopScreen_) {
            refreshStep_ = context_.services.scheduler->runAfterNextFrame(
                guard_.wrap([this] { controller_->onScreenShown(); }));
        }
        wasTopScreen_ = top;
    })));
    // The navigator gives the screen the focus when it is shown again: it goes where it was.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only widgets inside this screen are recorded, so the proxy always points at a
        // descendant.
        if (now && isAncestorOf(now))
            setFocusProxy(now);
    });

    // body_ is still null here, so this first call always takes the replaceBody path.
    showLoadState(sync.fetchDataFromServerState.value());
}

LessonListScreen::~LessonListScreen()
{
    // The guard is released and the pending frame steps are cancelled first, so no wrapped
    // callback runs during teardown. The proxy is cleared before the widget it points into is
    // deleted.
    guard_.release();
    refreshStep_.cancel();
    rowFocusStep_.cancel();
    // The widgets call the controller; they go first.
    setFocusProxy(nullptr);
    delete body_;
    delete header_;
}

void LessonListScreen::showLoadState(const FetchDataFromServerState& state)
{
    // A changed body, or no body yet, rebuilds everything. The same body only refreshes the rows,
    // and for a status body that refresh returns early.
    const LessonListBody body = lessonListBody(state);
    if (!body_ || body != shownBody_)
        replaceBody(body, state.lessonsReady());
    else
        showLessons();
}

void LessonListScreen::replaceBody(const LessonListBody& body, bool lessonsReady)
{
    // The old body is held in a QPointer and deleted last, so the focus can leave it before it
    // disappears.
    const QPointer<QWidget> old = body_;
    QWidget* target = nullptr;
    if (body.kind == LessonListBody::Kind::lessonList) {
        LessonListController& controller = *controller_;
        // Each action captures the controller by reference and is wrapped in guard_, so nothing
        // reaches the controller after release.
        auto* rows = new LessonRowsView(
            LessonRowsView::Actions{
                guard_.wrap([&controller](int row) { controller.onLessonRowFocused(row); }),
                guard_.wrap([&controller](int row) { controller.onLessonRowActivated(row); }),
                guard_.wrap([&controller] { controller.onListTab(); }),
                guard_.wrap([&controller] { controller.onListReverseTab(); }),
            },
            isDark(context_), this);
        rowsView_ = rows;
        body_ = rows;
        showLessonsIn(*rows);
        target = rows->focusTarget(controller.currentLessonIndex);
    } else {
        auto* status = new LessonListStatusView(body, progressOf(body.progress), context_.navigator,
                                                keyboardOf(context_.services),
                                                guard_.wrap([this] { controller_->tryAgain(); }), this);
        statusView_ = status;
        body_ = status;
        target = status->focusTarget();
    }
    body_->setAttribute(Qt::WA_TransparentForMouseEvents);
    column_->addWidget(body_, 1);
    body_->show();
    shownBody_ = body;
    // Focus counts as lost when it sat in the old body, or in the header while the lessons are not
    // ready, since the header is hidden just below.
    settleFocus(target, [this, old, lessonsReady](QWidget* widget) {
        return (old && (widget == old || old->isAncestorOf(widget))) ||
               (!lessonsReady && header_->isAncestorOf(widget));
    });
    header_->setVisible(lessonsReady);
    delete old;
}

void LessonListScreen::showLessons()
{
    if (!rowsView_)
        return;
    showLessonsIn(*rowsView_);
    focusCurrentLessonOnceBuilt();
}

void LessonListScreen::showLessonsIn(LessonRowsView& rows)
{
    // The third argument says whether the fetch loaded any lessons at all. A search with no
    // matches gives an empty list while loaded stays non-empty.
    const auto& loaded = controller_->contentSync().fetchDataFromServerState.value().lessons();
    rows.showLessons(controller_->lessonList.value(), !controller_->searchText.value().isEmpty(),
                     loaded && !loaded->empty());
}

// The current lesson's row takes the focus once it is built, unless the learner is in the bar.
void LessonListScreen::focusCurrentLessonOnceBuilt()
{
    // Cancelling first means only the most recent request focuses a row after the frame.
    rowFocusStep_.cancel();
    rowFocusStep_ = context_.services.scheduler->runAfterNextFrame(guard_.wrap([this] {
        if (!rowsView_)
            return;
        // Here focus counts as lost only on the rows view or inside it, so focus in the header is
        // left alone.
        const QPointer<LessonRowsView> rows = rowsView_;
        settleFocus(rows->focusTarget(controller_->currentLessonIndex),
                    [rows](QWidget* widget) { return widget == rows || rows->isAncestorOf(widget); });
    }));
}

void LessonListScreen::moveFocus(LessonListFocus target)
{
    switch (target) {
    case LessonListFocus::searchField:
        header_->searchField()->setFocus(Qt::TabFocusReason);
        break;
    case LessonListFocus::courseLanguageBox:
        header_->courseLanguageBox()->setFocus(Qt::TabFocusReason);
        break;
    case LessonListFocus::moreOptionsButton:
        header_->moreOptionsButton()->setFocus(Qt::BacktabFocusReason);
        break;
    case LessonListFocus::currentLesson:
        if (rowsView_)
            rowsView_->focusRow(controller_->currentLessonIndex);
        break;
    // This case acts only if the notifications or More Options button currently holds focus.
    case LessonListFocus::offHeaderButtons:
        // To the current lesson rather than nowhere, where no key would reach the list.
        for (QWidget* button : {static_cast<QWidget*>(header_->notificationsButton()),
                                static_cast<QWidget*>(header_->moreOptionsButton())}) {
            if (!button->hasFocus())
                continue;
            // The index must lie in 0..rowCount-1. With index -1 or no rows, the button simply
            // drops focus.
            if (rowsView_ && controller_->currentLessonIndex >= 0 && controller_->currentLessonIndex < rowsView_->rowCount())
                rowsView_->focusRow(controller_->currentLessonIndex);
            else
                button->clearFocus();
        }
        break;
    }
}

void LessonListScreen::showProgress(LoadProgress source, double progress)
{
    // Progress is shown only by a status body whose tag matches. A downloadMedia update is ignored
    // while saveLesson is shown.
    if (statusView_ && shownBody_.progress == source)
        statusView_->setProgress(progress);
}

std::optional<double> LessonListScreen::progressOf(LoadProgress source) const
{
    LessonListContentSync& sync = controller_->contentSync();
    switch (source) {
    case LoadProgress::none:
        return std::nullopt;
    case LoadProgress::saveLesson:
        return sync.saveLessonProgress.value();
    case LoadProgress::saveOtherMaster:
        return sync.saveOtherMasterProgress.value();
    case LoadProgress::downloadMedia:
        return sync.downloadMediaProgress.value();
    }
    // This return covers values outside the enum.
    return std::nullopt;
}

void LessonListScreen::settleFocus(QWidget* target, const std::function<bool(QWidget*)>& lostWith)
{
    // The proxy is what the navigator focuses when the screen returns, so it is replaced only when
    // nothing is remembered or the remembered widget is lost.
    QWidget* remembered = focusProxy();
    if (!remembered || lostWith(remembered))
        setFocusProxy(target);
    QWidget* focused = QApplication::focusWidget();
    // Live focus is moved only while this is the top screen. Nothing focused, or the screen itself
    // holding focus, counts as lost.
    if (isTopScreen() && (!focused || focused == this || lostWith(focused)))
        target->setFocus(Qt::OtherFocusReason);
}

LessonRowsView* LessonListScreen::rowsView() const { return rowsView_; }

void LessonListScreen::keyPressEvent(QKeyEvent* event)
{
    // A consumed download-leave key stops here. Otherwise the hidden-command check runs, and the
    // key still reaches QWidget, which passes it on to the parent.
    if (controller_->onDownloadLeaveKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    controller_->onHiddenCommandKey(event->key(), event->modifiers());
    QWidget::keyPressEvent(event);
}

// Top means the navigator's top widget is this exact screen, not one of its children.
bool LessonListScreen::isTopScreen() const { return context_.navigator.topWidget() == this; }

}  // namespace tavrinex
