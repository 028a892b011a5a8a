/*
 * Shows one support request's details, driven by the controller's detailsState: render runs with
 * the current state and again for each published one. Each render empties the body, then shows
 * nothing before the request has started, a busy bar while loading, a bold error line on failure,
 * or a scrollable panel of the request's fields. The reason field or the error line is offered to
 * ScreenFocus. The lesson name field is spoken through the controller from eventFilter.
 */
#include "home/presentation/view/support_requests/contact_dovrel_details_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/support_requests/support_request_texts.h"
#include "home/presentation/view/support_requests/status_chip.h"
#include "home/presentation/view/support_requests/support_request_app_bar.h"
#include "platform/screen_reader_hiding.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

// A read-only line still takes the focus and carries an accessible name separate from its text.
QLineEdit* readOnlyLine(const QString& name, const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setReadOnly(true);
    field->setAccessibleName(name);
    return field;
}

// QLabel takes no focus by default; StrongFocus lets Tab reach it, and its accessible name is its
// own text.
QLabel* focusableLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(text);
    return label;
}

}  // namespace

ContactDovrelDetailsScreen::ContactDovrelDetailsScreen(ScreenContext& context, qint64 complaintId)
    : context_(context),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_, complaintId)
{
    setObjectName(QStringLiteral("ContactDovrelDetailsScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new SupportRequestAppBar(QStringLiteral("Contact Dovrel Request Details Screen"),
                                         [this] { context_.navigator.pop(); }, this);
    column->addWidget(bar);
    auto* body = new QWidget(this);
    body_ = new QVBoxLayout(body);
    column->addWidget(body, 1);
    focus_ = std::make_unique<ScreenFocus>(*this, context.navigator, *bar->title());

    render(controller_.detailsState.value());
    listening_ = controller_.detailsState.subscribe([this](const ContactDovrelDetailsState& state) { render(state); });
}

void ContactDovrelDetailsScreen::render(const ContactDovrelDetailsState& state)
{
    // Both pointers are cleared before their widgets are deleted, so eventFilter and the offer
    // below never see a widget from an earlier render.
    lessonName_ = nullptr;
    reason_ = nullptr;
    while (QLayoutItem* item = body_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            focus_->release(*widget);
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // Before the request has started, the body stays empty.
    if (!state.started)
        return;
    if (state.loading) {
        auto* spinner = new QProgressBar(this);
        // A range of 0 to 0 turns the bar into an endless busy indicator.
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(40, 20);
        spinner->setAccessibleName(QStringLiteral("Loading"));
        body_->addWidget(spinner, 0, Qt::AlignCenter);
        return;
    }
    // A successful load that brought no details is shown as a failure too.
    if (!state.loadedOk || !state.details) {
        auto* line = new AnnouncementField(QStringLiteral("Something went wrong,please try again"), 22, 2, this);
        QFont bold = line->font();
        bold.setBold(true);
        line->setFont(bold);
        body_->addWidget(line, 0, Qt::AlignVCenter);
        line->show();
        focus_->offer(line);
        return;
    }
    QWidget* details = buildDetails(*state.details);
    body_->addWidget(details, 1);
    // A layout shows new children only from the event loop; the focus needs them shown now.
    details->show();
    // reason_ is set by buildDetails above, so the offer must follow that call.
    focus_->offer(reason_);
}

QWidget* ContactDovrelDetailsScreen::buildDetails(const ContactDovrelDetailsModel& request)
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->addWidget(focusableLabel(QStringLiteral("#") + request.uniqueId, panel));
    reason_ = readOnlyLine(QStringLiteral("reason"), request.title, panel);
    column->addWidget(reason_);
    // The lesson name field exists only for lesson-related requests; otherwise lessonName_ stays
    // null and eventFilter never matches.
    if (request.title == lessonRelatedReason) {
        // Spoken by the screen's own engine whenever it takes the focus.
        auto* lessonName = readOnlyLine(QStringLiteral("Lesson Name"), request.lessonName, panel);
        hideFromScreenReader(*lessonName);
        lessonName->installEventFilter(this);
        column->addWidget(lessonName);
        lessonName_ = lessonName;
    }
    auto* description = new QPlainTextEdit(request.description, panel);
    description->setReadOnly(true);
    // Tab leaves the description instead of being taken as input, so keyboard users can move past
    // it.
    description->setTabChangesFocus(true);
    description->setAccessibleName(QStringLiteral("reason description"));
    description->setFixedHeight(120);
    column->addWidget(description);

    auto* status = new QHBoxLayout;
    status->addWidget(focusableLabel(QStringLiteral("Status: "), panel));
    status->addWidget(new StatusChip(request.status, panel));
    status->addStretch();
    column->addLayout(status);
    // The delete button is built only for statuses that isCancellable accepts, and it calls the
    // controller's deleteRequest.
    if (isCancellable(request.status))
        column->addWidget(new ActionButton(QStringLiteral("Delete Request"), [this] { controller_.deleteRequest(); }, panel), 0,
                          Qt::AlignLeft);
    // The resolver's comment row appears only when there is a comment, and its text takes the
    // spare width.
    if (!request.resolveComment.isEmpty()) {
        auto* comment = new QHBoxLayout;
        auto* heading = focusableLabel(QStringLiteral("Resolver Comment: "), panel);
        heading->setStyleSheet(QStringLiteral("QLabel { color: purple; font-weight: bold; }"));
        comment->addWidget(heading);
        comment->addWidget(focusableLabel(request.resolveComment, panel), 1);
        column->addLayout(comment);
    }
    // The stretch keeps the fields at the top of a tall panel.
    column->addStretch();
    scroll->setWidget(panel);
    return scroll;
}

bool ContactDovrelDetailsScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Speaks the lesson name each time its field gains the focus; the event still goes on to the
    // base filter.
    if (watched == lessonName_ && event->type() == QEvent::FocusIn)
        controller_.speakLessonName();
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrinex
