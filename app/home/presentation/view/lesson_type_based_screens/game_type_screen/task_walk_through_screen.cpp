/*
 * Builds a walk-through page: a title bar with a back arrow, then in a frameless scroll area a
 * busy indicator, a failure text, the task and sub-task instructions, and "next". The constructor
 * wires back and next to the controller, subscribes render to the view state and only then calls
 * init. render shows the part the state calls for and points the focus proxy at "next" while
 * content shows, and at the back arrow otherwise. The destructor cancels the subscription before
 * disposing the controller.
 */
#include "home/presentation/view/lesson_type_based_screens/game_type_screen/task_walk_through_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/ui_constant.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

QLabel* instructionLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setWeight(UiConstant::fontWeightOfText);
    label->setFont(font);
    return label;
}

// back is an out-parameter that fills the caller's back_, so the constructor can connect it
// afterwards.
QWidget* titleBar(const QString& title, QToolButton*& back, QWidget* parent)
{
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    back = new QToolButton(bar);
    back->setArrowType(Qt::LeftArrow);
    back->setAccessibleName(QStringLiteral("Back"));
    row->addWidget(back);
    auto* text = new QLabel(title, bar);
    QFont font = text->font();
    font.setBold(true);
    text->setFont(font);
    row->addWidget(text, 1);
    return bar;
}

}  // namespace

TaskWalkThroughScreen::TaskWalkThroughScreen(ScreenContext& context, TaskWalkThroughKind kind)
    : services_(context), controller_(services_.services(), context, std::move(kind))
{
    setObjectName(controller_.kind().title);
    auto* column = new QVBoxLayout(this);
    column->addWidget(titleBar(controller_.kind().title, back_, this));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget(scroll);
    auto* body = new QVBoxLayout(content);
    auto* progress = new QProgressBar(content);
    // A 0-to-0 range makes QProgressBar show a busy animation instead of a percentage.
    progress->setRange(0, 0);
    spinner_ = progress;
    body->addWidget(spinner_, 0, Qt::AlignCenter);
    failed_ = new QLabel(QStringLiteral("Something went wrong"), content);
    failed_->setAlignment(Qt::AlignCenter);
    body->addWidget(failed_);
    task_ = instructionLabel(content);
    body->addWidget(task_);
    body->addSpacing(20);
    subTask_ = instructionLabel(content);
    body->addWidget(subTask_);
    body->addSpacing(20);
    // Enter presses it as Space does: it is the focused element a learner is told to press.
    next_ = new ActionButton(QStringLiteral("next"), [this] { controller_.onClickOfNext(); }, content);
    body->addWidget(next_, 0, Qt::AlignLeft);
    body->addStretch();
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    connect(back_, &QToolButton::clicked, this, [this] { controller_.onBack(); });
    // Subscribing before init lets the states that init produces reach render.
    viewListener_ = controller_.viewState.subscribe([this](const TaskWalkThroughViewState& state) { render(state); });
    controller_.init();
}

TaskWalkThroughScreen::~TaskWalkThroughScreen()
{
    // Cancelled first, so a state sent during dispose no longer reaches render.
    viewListener_.cancel();
    controller_.dispose();
}

void TaskWalkThroughScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown, "next" has the focus (it is the focus proxy): the instructions may follow.
    controller_.onScreenShown();
}

void TaskWalkThroughScreen::render(const TaskWalkThroughViewState& state)
{
    // Content shows only for a started, finished and successful load. For example, started with
    // loading false and loadedOk false shows only the failure text.
    const bool shown = state.started && !state.loading && state.loadedOk;
    spinner_->setVisible(state.loading);
    failed_->setVisible(state.started && !state.loading && !state.loadedOk);
    task_->setVisible(shown && state.task);
    subTask_->setVisible(shown && state.subTask);
    next_->setVisible(shown);
    // The text is set even while hidden, so it is ready when the label appears.
    if (state.task)
        task_->setText(QStringLiteral("Task is :-  ") + state.task->instruction);
    if (state.subTask)
        subTask_->setText(QStringLiteral("Sub Task is :-  ") + state.subTask->instruction);
    // Read before the focus proxy changes, so a "next" that held the focus gets it back after the
    // re-render.
    const bool nextHadFocus = next_->hasFocus();
    setFocusProxy(shown ? static_cast<QWidget*>(next_) : back_);
    // On a visible screen with content shown, "next" takes the focus so the learner can press it
    // at once.
    if (nextHadFocus || (shown && isVisible()))
        next_->setFocus(Qt::OtherFocusReason);
}

// The caller owns the returned page; its labels are the page's children and are deleted with it.
std::unique_ptr<QWidget> gameSummaryPlaceholder()
{
    auto page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("GameSummary"));
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QLabel(QStringLiteral("GameSummary"), page.get());
    QFont font = bar->font();
    font.setBold(true);
    bar->setFont(font);
    column->addWidget(bar);
    auto* hello = new QLabel(QStringLiteral("Hello User"), page.get());
    hello->setAlignment(Qt::AlignCenter);
    column->addWidget(hello, 1);
    return page;
}

}  // namespace tavrinex
