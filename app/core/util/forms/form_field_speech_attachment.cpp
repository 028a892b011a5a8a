#include "core/util/forms/form_field_speech.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tavrinex {
namespace {

// Where the selection began; the cursor itself when nothing is selected.
int selectionBase(const QLineEdit& field)
{
    if (!field.hasSelectedText())
        return field.cursorPosition();
    const int start = field.selectionStart();
    return field.cursorPosition() == start ? field.selectionEnd() : start;
}

}  // namespace

FormFieldSpeechAttachment::FormFieldSpeechAttachment(QLineEdit& field, FormFieldSpeech& speech, Secrecy secrecy)
    : QObject(&field), field_(field), speech_(speech), secret_(secrecy == Secrecy::secret)
{
    if (secret_)
        field_.setEchoMode(QLineEdit::Password);
    field_.installEventFilter(this);
}

void FormFieldSpeechAttachment::setShown(bool shown)
{
    if (secret_)
        field_.setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

bool FormFieldSpeechAttachment::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the field moves its cursor; the key is left to the field.
    if (watched == &field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            // What the screen shows decides what may be said.
            speech_.speakCharacter(
                FieldCursor{field_.text(), selectionBase(field_), field_.echoMode() != QLineEdit::Normal, secret_},
                key->key() == Qt::Key_Left ? ArrowDirection::left : ArrowDirection::right);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tavrinex
