#include "home/presentation/view/account_screens/account_form_page.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/customized_popup_menu_button.h"
#include "core/util/forms/form_field_speech.h"
#include "home/presentation/view/components/form_text_field.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

QString visibilityTooltip(bool visible) { return visible ? QStringLiteral("Hide pin") : QStringLiteral("Show pin"); }

void mirror(QLineEdit* field, Observable<QString>& text, std::vector<Subscription>& subscriptions)
{
    field->setText(text.value());
    QObject::connect(field, &QLineEdit::textChanged, field, [&text](const QString& typed) { text.set(typed); });
    subscriptions.push_back(text.subscribe([field](const QString& value) {
        if (field->text() != value)
            field->setText(value);
    }));
}

}  // namespace

AccountFormPage::AccountFormPage(ScreenContext& context, const QString& title, bool withMenu) : context_(context)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    auto* barRow = new QHBoxLayout(bar);
    barRow->addWidget(new ActionButton(QStringLiteral("Back"), [this] { context_.navigator.pop(); }, bar));
    barRow->addStretch();
    if (withMenu)
        barRow->addWidget(new CustomizedPopupMenuButton(context.navigator, context.theme, *context.services.speech, bar));
    column->addWidget(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    body_ = new QWidget;
    body_->setAutoFillBackground(false);
    column_ = new QVBoxLayout(body_);
    column_->setContentsMargins(80, 30, 80, 30);
    auto* heading = new AnnouncementField(title, 25, 1, body_);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    title_ = heading;
    column_->addWidget(heading);
    scroll->setWidget(body_);
    column->addWidget(scroll, 1);
    focusChanges_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { rememberFocus(now); });
}

// The focus leaves the children while QWidget takes them down, after this class is gone.
AccountFormPage::~AccountFormPage() { disconnect(focusChanges_); }

void AccountFormPage::addWidget(QWidget* widget, Qt::Alignment alignment) { column_->addWidget(widget, 0, alignment); }

QLineEdit* AccountFormPage::addTextField(const QString& label, Observable<QString>& text, FormFieldSpeech& speech)
{
    column_->addWidget(new QLabel(label, body_));
    auto* field = new FormTextField(label, body_);
    column_->addWidget(field);
    mirror(field, text, subscriptions_);
    new FormFieldSpeechAttachment(*field, speech);
    return field;
}

QLineEdit* AccountFormPage::addSecretField(const QString& label, Observable<QString>& text, Observable<bool>& shown,
                                           std::function<void()> toggle, FormFieldSpeech& speech)
{
    column_->addWidget(new QLabel(label, body_));
    auto* field = new FormTextField(label, body_);
    field->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    auto* eye = new ActionButton(visibilityTooltip(false), std::move(toggle), body_);
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(eye);
    column_->addLayout(row);
    mirror(field, text, subscriptions_);
    // What is spoken follows what is shown: "star" for every hidden character.
    auto* speaking = new FormFieldSpeechAttachment(*field, speech, FormFieldSpeechAttachment::Secrecy::secret);
    const auto show = [speaking, eye](bool visible) {
        speaking->setShown(visible);
        eye->setText(visibilityTooltip(visible));
        eye->setToolTip(visibilityTooltip(visible));
        eye->setAccessibleName(visibilityTooltip(visible));
    };
    show(shown.value());
    subscriptions_.push_back(shown.subscribe(show));
    return field;
}

void AccountFormPage::finishForm()
{
    column_->addStretch();
    for (QWidget* child : body_->findChildren<QWidget*>())
        watchArrows(child);
    setFocusProxy(title_);
}

void AccountFormPage::watchArrows(QWidget* widget)
{
    if (widget->focusPolicy() & Qt::TabFocus)
        widget->installEventFilter(this);
}

void AccountFormPage::focusField(FormFields field)
{
    const auto found = fields_.find(field);
    if (found == fields_.end())
        return;
    // Under an alert the field takes the focus once the alert is gone.
    setFocusProxy(found->second);
    if (context_.navigator.topWidget() == this)
        found->second->setFocus(Qt::OtherFocusReason);
}

void AccountFormPage::rememberFocus(QWidget* now)
{
    if (now && now != focusProxy() && isAncestorOf(now))
        setFocusProxy(now);
}

bool AccountFormPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            focusNextPrevChild(key->key() == Qt::Key_Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrinex
