/*
 * Builds the help-keys screen from the controller's view state and rebuilds its body on every
 * state change. Each render deletes the previous body and then adds one of three things: a busy
 * bar, a status field, or a scroll area holding one focusable row per key. Each row tells the
 * controller its index when it gains focus. The controller is also handed a callback that focuses
 * the first row, which does nothing while no rows exist. The destructor cancels the state
 * subscription before it disposes of the controller.
 */
#include "home/presentation/view/base_screens/key_strokes_screen.h"

#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/diagnostic_log.h"
#include "platform/screen_reader_hiding.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

// One help key: "n.    key" in front of its description, black on a light ground.
class KeyStrokeRow final : public QFrame {
public:
    // The first label joins the 1-based number and the key; number 3 with key "F1" reads "3.
    // F1". The description label takes the remaining width and wraps.
    KeyStrokeRow(int number, const OtherMasterKeyStrokesTableData& row, std::function<void()> onFocused)
        : onFocused_(std::move(onFocused))
    {
        setFocusPolicy(Qt::StrongFocus);
        setObjectName(QStringLiteral("keyStrokeRow"));
        // The focus selector paints the focused row light blue, so the visible highlight follows
        // the keyboard focus.
        setStyleSheet(QStringLiteral("#keyStrokeRow { background: #f1f1f1; } #keyStrokeRow:focus { background: #cfe8ff; }"
                                     " QLabel { color: black; }"));
        auto* line = new QHBoxLayout(this);
        line->addWidget(new QLabel(QString::number(number) + QStringLiteral(".    ") + row.key, this));
        auto* description = new QLabel(row.description, this);
        description->setWordWrap(true);
        line->addWidget(description, 1);
    }

protected:
    // The base handler runs first, then the callback; in this file the callback asks the
    // controller to speak the row's instruction, and it fires on every focus-in, including a
    // repeated one.
    void focusInEvent(QFocusEvent* event) override
    {
        QFrame::focusInEvent(event);
        logDeveloper(QStringLiteral("Focus changed true"));
        onFocused_();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QFrame::focusOutEvent(event);
        logDeveloper(QStringLiteral("Focus changed false"));
    }
    // Down and Up move along the window's focus chain; the title and scroll area refuse focus, so
    // the chain steps from row to row. Any other key goes to QFrame, which passes it on to the
    // parent.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Down)
            focusNextChild();
        else if (event->key() == Qt::Key_Up)
            focusPreviousChild();
        else
            QFrame::keyPressEvent(event);
    }

private:
    std::function<void()> onFocused_;
};

}  // namespace

// repository_ is declared before controller_, so it already exists when the controller's Services
// take a reference to it.
KeyStrokesScreen::KeyStrokesScreen(ScreenContext& context, std::function<void()> onExit)
    : repository_(HomeRemoteDatasource::instance()),
      controller_(std::make_unique<KeyStrokesController>(
          KeyStrokesController::Services{*context.services.scheduler, clockOf(context.services),
                                         *context.services.keyboard, *context.services.audioPlayers,
                                         *context.services.speech, repository_, context.navigator},
          std::move(onExit))),
      column_(new QVBoxLayout(this))
{
    // Qt stops delivering mouse events to this widget and to all its children, so only the
    // keyboard drives the screen.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The rows speak themselves, and the title holds the focus as the screen opens: the screen
    // reader says nothing of either (only a status text is its to say).
    auto* title = new AnnouncementField(QStringLiteral("Help Keys"), 0, 1, this);
    title->setFocusPolicy(Qt::NoFocus);
    hideFromScreenReader(*title);
    column_->addWidget(title);
    setFocusProxy(title);
    // The check matters because rows_ is empty while the spinner or a status is shown.
    controller_->setFirstRowFocus([this] {
        if (!rows_.empty())
            rows_.front()->setFocus(Qt::OtherFocusReason);
    });
    // The current state is rendered before subscribing, so the screen shows the present state at
    // once rather than waiting for the next change.
    render(controller_->viewState.value());
    state_ = controller_->viewState.subscribe([this](const KeyStrokesViewState& state) { render(state); });
}

KeyStrokesScreen::~KeyStrokesScreen()
{
    // The subscription is cancelled first so that no render can run against a controller that is
    // being disposed.
    state_.cancel();
    controller_->dispose();
}

QString KeyStrokesScreen::statusText() const { return statusText_; }

void KeyStrokesScreen::render(const KeyStrokesViewState& state)
{
    // body_ is a QPointer, so deleting it is harmless when it is null. Deleting it also takes the
    // old rows with it, which is why rows_ and the status text are cleared right after.
    delete body_;
    rows_.clear();
    statusText_.clear();
    if (!state.started)
        return;
    if (state.loading) {
        auto* spinner = new QProgressBar(this);
        hideFromScreenReader(*spinner);
        // The range 0..0 turns the bar into a busy indicator with no percentage.
        spinner->setRange(0, 0);
        body_ = spinner;
        column_->addWidget(spinner, 1, Qt::AlignCenter);
        return;
    }
    if (!state.loadedOk)
        return showStatus(QStringLiteral("Something went wrong"));
    // The rows come from the controller's list, not from the state object.
    const std::vector<OtherMasterKeyStrokesTableData>& list = controller_->keyStrokesList();
    if (list.empty())
        return showStatus(QStringLiteral("Help Keys List is null"));

    auto* scroll = new QScrollArea(this);
    hideFromScreenReader(*scroll);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    // The panel has no parent until setWidget hands it to the scroll area, which then owns it.
    auto* rowsPanel = new QWidget;
    auto* rowsColumn = new QVBoxLayout(rowsPanel);
    for (std::size_t index = 0; index < list.size(); ++index) {
        // index is captured by value, so focusing the row labelled "2." asks the controller to
        // speak instruction index 1.
        auto* row = new KeyStrokeRow(int(index) + 1, list[index],
                                     [this, index] { controller_->speakCurrentInstruction(index); });
        rowsColumn->addWidget(row);
        rows_.push_back(row);
    }
    // The stretch keeps the rows packed at the top when they do not fill the scroll area.
    rowsColumn->addStretch();
    scroll->setWidget(rowsPanel);
    body_ = scroll;
    column_->addWidget(scroll, 1);
}

void KeyStrokesScreen::showStatus(const QString& text)
{
    statusText_ = text;
    // The status also becomes body_, so the next render deletes it like any other body.
    auto* status = new AnnouncementField(text, 0, 2, this);
    body_ = status;
    column_->addWidget(status, 1);
    // What went wrong is what the screen opens on.
    setFocusProxy(status);
    // Focus is only taken while the screen is visible. Otherwise the focus proxy gives the status
    // the focus once the screen is shown.
    if (isVisible())
        status->setFocus(Qt::OtherFocusReason);
}

}  // namespace tavrinex
