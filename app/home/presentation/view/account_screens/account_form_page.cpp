/*
 * Builds the account form's layout: a bar with Back and an optional menu, above a frameless scroll
 * area whose body column holds a bold heading and then the fields that subclasses add in order. A
 * text field is a label plus a FormTextField mirrored to an Observable; a secret field puts an eye
 * button beside the field in one row. finishForm must come after the last field: it pushes the
 * fields up with a stretch, sets up the arrows on the body and makes the heading the focus proxy.
 * focusField acts only on fields registered with nameField.
 */
#include "home/presentation/view/account_screens/account_form_page.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/customized_popup_menu_button.h"
#include "core/util/forms/form_field_speech.h"
#include "home/presentation/view/components/form_text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {

AccountFormPage::AccountFormPage(ScreenContext& context, const QString& title, bool withMenu)
    : FormPage(context.navigator), context_(context)
{
    auto* column = new QVBoxLayout(this);
    // Zero margins let the bar and the scroll area reach the page's edges.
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
    // A container, not a stop of its own: Tab and the arrows go from field to field.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The body follows the viewport's size; scroll bars appear only when its content needs more
    // room.
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    // Made without a parent; setWidget below hands it to the scroll area.
    body_ = new QWidget;
    body_->setAutoFillBackground(false);
    column_ = new QVBoxLayout(body_);
    // Example: an 800-pixel-wide page leaves 640 pixels for the fields between the 80-pixel sides.
    column_->setContentsMargins(80, 30, 80, 30);
    auto* heading = new AnnouncementField(title, 25, 1, body_);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    title_ = heading;
    column_->addWidget(heading);
    scroll->setWidget(body_);
    column->addWidget(scroll, 1);
}

void AccountFormPage::addWidget(QWidget* widget, Qt::Alignment alignment) { column_->addWidget(widget, 0, alignment); }

QLineEdit* AccountFormPage::addTextField(const QString& label, Observable<QString>& text, FormFieldSpeech& speech)
{
    column_->addWidget(new QLabel(label, body_));
    auto* field = new FormTextField(label, body_);
    column_->addWidget(field);
    mirror(*field, text);
    // Plain text fields get the speech attachment here; secret fields pass speech only to the eye
    // button.
    new FormFieldSpeechAttachment(*field, speech);
    return field;
}

QLineEdit* AccountFormPage::addSecretField(const QString& label, Observable<QString>& text, Observable<bool>& shown,
                                           std::function<void()> toggle, FormFieldSpeech& speech)
{
    column_->addWidget(new QLabel(label, body_));
    auto* field = new FormTextField(label, body_);
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(secretFieldEye(*field, shown, std::move(toggle), speech, body_));
    column_->addLayout(row);
    mirror(*field, text);
    return field;
}

void AccountFormPage::finishForm()
{
    column_->addStretch();
    watchArrowsWithin(*body_);
    setFocusProxy(title_);
}

void AccountFormPage::focusField(FormFields field)
{
    // An unnamed field is ignored and the focus stays where it is.
    const auto found = fields_.find(field);
    if (found != fields_.end())
        focusOn(found->second);
}

}  // namespace tavrinex
