/*
 * Builds the new-request form and keeps it in step with ContactDovrelController. Each widget
 * forwards its edits to the controller: reason, search text, description and submit. bind()
 * subscribes to the controller's values and redraws the lesson part, the search and lesson texts
 * and the spinner from them. Focus goes through ScreenFocus, which rests on the app bar's title.
 * The controller asks for a field through onFocusRequested, and focusField decides whether to move
 * the focus or only offer it. The read-only lesson field opens LessonPickerDialog on Enter, on a
 * mouse press, or through its arrow.
 */
#include "home/presentation/view/support_requests/contact_dovrel_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/components/form_text_field.h"
#include "home/presentation/view/support_requests/lesson_picker_dialog.h"
#include "home/presentation/view/support_requests/support_request_app_bar.h"
#include "platform/screen_reader_hiding.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {

// Members are initialised in declaration order, so repository_ is built on the shared remote
// datasource before controller_ receives it.
ContactDovrelScreen::ContactDovrelScreen(ScreenContext& context)
    : context_(context),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_)
{
    setObjectName(QStringLiteral("ContactDovrelScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The back action pops the navigator; the bar's title becomes the resting widget of
    // ScreenFocus further down.
    auto* bar = new SupportRequestAppBar(QStringLiteral("Contact Dovrel Screen"), [this] { context_.navigator.pop(); }, this);
    column->addWidget(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area never takes the focus itself, so Tab goes straight to the form's controls.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* form = new QWidget;
    auto* fields = new QVBoxLayout(form);
    fields->addWidget(new QLabel(QStringLiteral("Fields marked with * are compulsory."), form));
    fields->addWidget(buildReason());
    fields->addWidget(buildLessonPart());
    fields->addWidget(buildDescription());
    fields->addWidget(new ActionButton(QStringLiteral("Submit"), [this] { controller_.submit(); }, form), 0, Qt::AlignHCenter);
    progress_ = new QProgressBar(form);
    // A range of 0 to 0 makes an endless busy bar; it stays hidden until the contactState
    // subscription shows it.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(40, 20);
    progress_->setAccessibleName(QStringLiteral("Loading"));
    progress_->hide();
    fields->addWidget(progress_, 0, Qt::AlignHCenter);
    fields->addStretch();
    scroll->setWidget(form);
    column->addWidget(scroll, 1);

    // ScreenFocus needs the finished bar and fields, and bind() comes after it because focusField,
    // reached through the subscriptions, uses focus_; showLessonPart then runs once directly so
    // the lesson part matches the controller's current reason.
    focus_ = std::make_unique<ScreenFocus>(*this, context.navigator, *bar->title());
    bind();
    showLessonPart();
}

QWidget* ContactDovrelScreen::buildReason()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    const QString label = QStringLiteral("*Reason with star");
    auto* heading = new QLabel(label, panel);
    column->addWidget(heading);
    reason_ = new QComboBox(panel);
    heading->setBuddy(reason_);
    reason_->setAccessibleName(label);
    // Reasons come from Constants().complaintReasons in their stored order.
    reason_->addItems(Constants().complaintReasons);
    column->addWidget(reason_);
    // Connected after addItems, so the current-text change caused by filling the list is not
    // forwarded to the controller; only later choices are.
    connect(reason_, &QComboBox::currentTextChanged, this, [this](const QString& text) { controller_.reasonChosen(text); });
    return panel;
}

QWidget* ContactDovrelScreen::buildLessonPart()
{
    lessonPart_ = new QWidget;
    auto* column = new QVBoxLayout(lessonPart_);
    const QString label = QStringLiteral("Search by lesson number");
    column->addWidget(new QLabel(label, lessonPart_));
    search_ = new FormTextField(label, lessonPart_);
    // The validator and the length limit together allow zero to three digits: "12" and "123" are
    // accepted, "12a" is refused and "1234" stops at three.
    search_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), search_));
    search_->setMaxLength(3);
    column->addWidget(search_);
    // textEdited fires only for the learner's own edits, not for setText, so writing searchText
    // back in bind() does not call filterList again.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { controller_.filterList(text); });

    noLessons_ = new AnnouncementField(QStringLiteral("No lessons found"), 0, 1, lessonPart_);
    column->addWidget(noLessons_);

    // The field and its arrow say nothing to the screen reader: the form speaks for them.
    lessonRow_ = new QWidget(lessonPart_);
    hideFromScreenReader(*lessonRow_);
    auto* row = new QHBoxLayout(lessonRow_);
    lesson_ = new QLineEdit(lessonRow_);
    lesson_->setReadOnly(true);
    lesson_->setPlaceholderText(QStringLiteral("Please select a Lesson"));
    // This filter is what reports the lesson field's focus to the controller and opens the picker
    // from the read-only field (see eventFilter).
    lesson_->installEventFilter(this);
    row->addWidget(lesson_, 1);
    auto* arrow = new QPushButton(QStringLiteral("\u25BE"), lessonRow_);
    // The arrow stays out of the tab chain, so the keyboard reaches the picker only through the
    // lesson field.
    arrow->setFocusPolicy(Qt::NoFocus);
    connect(arrow, &QPushButton::clicked, this, [this] { LessonPickerDialog::show(controller_, context_.navigator); });
    row->addWidget(arrow);
    column->addWidget(lessonRow_);
    return lessonPart_;
}

QWidget* ContactDovrelScreen::buildDescription()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    const QString label = QStringLiteral("*reason description with star");
    column->addWidget(new QLabel(label, panel));
    description_ = new QPlainTextEdit(panel);
    description_->setAccessibleName(label);
    // Tab leaves the box instead of inserting a tab character.
    description_->setTabChangesFocus(true);
    description_->setFixedHeight(120);
    column->addWidget(description_);
    connect(description_, &QPlainTextEdit::textChanged, this,
            [this] { controller_.reasonText.set(description_->toPlainText()); });
    return panel;
}

void ContactDovrelScreen::bind()
{
    // Kept in subscriptions_ so they last as long as the screen; a new reason and a new match list
    // both redraw the lesson part.
    subscriptions_.push_back(controller_.selectedReason.subscribe([this](const QString&) { showLessonPart(); }));
    subscriptions_.push_back(controller_.matchingLessons.subscribe([this](const auto&) { showLessonPart(); }));
    subscriptions_.push_back(controller_.searchText.subscribe([this](const QString& text) {
        // Skipping an equal text keeps the cursor where the learner is typing, since setText would
        // move it to the end.
        if (search_->text() != text)
            search_->setText(text);
    }));
    subscriptions_.push_back(controller_.lessonText.subscribe([this](const QString& text) { lesson_->setText(text); }));
    subscriptions_.push_back(controller_.contactState.subscribe(
        [this](const ContactDovrelState& state) { progress_->setVisible(state.started && state.loading); }));
    subscriptions_.push_back(controller_.onFocusRequested([this](ContactDovrelField field) { focusField(field); }));
}

void ContactDovrelScreen::showLessonPart()
{
    // Example: the lesson reason is chosen and the search "999" matches nothing, so the part is
    // shown, "No lessons found" is shown and the lesson row is hidden.
    const bool shown = controller_.lessonPartShown();
    // Read before setVisible below, so it tells whether the part was already visible before this
    // call.
    const bool wasShown = lessonPart_->isVisibleTo(this);
    const bool noMatch = controller_.matchingLessons.value().empty();
    lessonPart_->setVisible(shown);
    noLessons_->setVisible(noMatch);
    lessonRow_->setVisible(!noMatch);
    // A lesson part just shown gets the focus once the reason has been said (focusField).
    if (shown && wasShown && noMatch)
        focus_->offer(noLessons_);
}

void ContactDovrelScreen::focusField(ContactDovrelField field)
{
    // The search follows the reason just chosen, unless the learner has gone on from the list.
    if (field == ContactDovrelField::search) {
        // When the reason still holds the focus, the search takes it outright; otherwise offer
        // gives way to any visible control the learner has moved on to.
        if (reason_->hasFocus())
            focus_->move(search_);
        else
            focus_->offer(search_);
        return;
    }
    // Any field other than reason and lesson falls to description_.
    QWidget* target = field == ContactDovrelField::reason ? static_cast<QWidget*>(reason_)
                      : field == ContactDovrelField::lesson ? static_cast<QWidget*>(lesson_)
                                                            : static_cast<QWidget*>(description_);
    // A lesson field replaced by "No lessons found" keeps the focus where it is.
    if (!target->isVisibleTo(this))
        return;
    // move sets the proxy at once and focuses only when this screen is the navigator's top widget.
    focus_->move(target);
}

bool ContactDovrelScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lesson_) {
        if (event->type() == QEvent::FocusIn)
            controller_.lessonFieldFocused();
        const bool enter = event->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if (enter || event->type() == QEvent::MouseButtonPress) {
            LessonPickerDialog::show(controller_, context_.navigator);
            // Returning true consumes Enter, Return and mouse presses, so the read-only line edit
            // never handles them itself.
            return true;
        }
    }
    // All other events and watched objects go on to the base filter.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrinex
