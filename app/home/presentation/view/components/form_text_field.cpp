/*
 * Names a QLineEdit by its label and replays Tab and Backtab focus arrivals with another reason,
 * so Qt does not select the whole text on them.
 */
#include "home/presentation/view/components/form_text_field.h"

#include <QFocusEvent>

namespace tavrinex {

FormTextField::FormTextField(const QString& label, QWidget* parent) : QLineEdit(parent)
{
    setAccessibleName(label);
    setPlaceholderText(label);
}

void FormTextField::focusInEvent(QFocusEvent* event)
{
    const bool byKeys = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (!byKeys) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent keepingTheCaret(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&keepingTheCaret);
}

}  // namespace tavrinex
