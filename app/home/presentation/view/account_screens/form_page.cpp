/*
 * Implements the keyboard and focus behaviour shared by the account forms. The constructor follows
 * application-wide focus changes and stores the last focused descendant as the focus proxy, so the
 * focus returns there when the page is shown again. focusOn reuses that proxy to hold a focus
 * request made while the page is covered. Watched controls send their key presses through
 * eventFilter, which turns plain Up and Down into focus moves. mirror and secretFieldEye bind
 * widgets to Observables and keep the subscriptions for the page's lifetime.
 */
#include "home/presentation/view/account_screens/form_page.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/forms/form_field_speech.h"
#include "home/presentation/view/components/asset_picture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tavrinex {
namespace {

QString visibilityTooltip(bool visible) { return visible ? QStringLiteral("Hide pin") : QStringLiteral("Show pin"); }

}  // namespace

FormPage::FormPage(Navigator& navigator) : navigator_(navigator)
{
    // Connected to qApp rather than to one widget, so every focus change in the application
    // arrives; rememberFocus ignores the ones outside this page.
    focusChanges_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { rememberFocus(now); });
}

// The focus leaves the children while QWidget takes them down, after this class is gone.
FormPage::~FormPage() { disconnect(focusChanges_); }

void FormPage::watchArrowsWithin(QWidget& container)
{
    for (QWidget* child : container.findChildren<QWidget*>())
        watchArrows(child);
}

void FormPage::watchArrows(QWidget* widget)
{
    // Only controls reachable by Tab are filtered, so the arrows stop exactly where Tab stops; a
    // label with no focus policy is skipped.
    if (widget->focusPolicy() & Qt::TabFocus)
        widget->installEventFilter(this);
}

void FormPage::focusOn(QWidget* target)
{
    // Under an alert the field takes the focus once the alert is gone.
    setFocusProxy(target);
    // Only the top route takes the focus now; a covered page keeps the target as its proxy and
    // gets the focus when it is shown again.
    if (navigator_.topWidget() == this)
        target->setFocus(Qt::OtherFocusReason);
}

void FormPage::mirror(QLineEdit& field, Observable<QString>& text)
{
    field.setText(text.value());
    // Edits flow into the observable; the reverse subscription writes back only when the texts
    // differ, which ends the textChanged/set loop and avoids resetting the field while the user
    // types.
    connect(&field, &QLineEdit::textChanged, this, [&text](const QString& typed) { text.set(typed); });
    keep(text.subscribe([&field](const QString& value) {
        if (field.text() != value)
            field.setText(value);
    }));
}

QPushButton* FormPage::secretFieldEye(QLineEdit& field, Observable<bool>& shown, std::function<void()> toggle,
                                      FormFieldSpeech& speech, QWidget* parent)
{
    field.setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    auto* eye = new ActionButton(QString(), std::move(toggle), parent);
    eye->setIconSize(QSize(24, 24));
    // What is spoken follows what is shown: "star" for every hidden character.
    auto* speaking = new FormFieldSpeechAttachment(field, speech, FormFieldSpeechAttachment::Secrecy::secret);
    const auto show = [speaking, eye](bool visible) {
        speaking->setShown(visible);
        eye->setIcon(assetIcon(visible ? QStringLiteral("images/eye_crossed.png") : QStringLiteral("images/eye_open.png")));
        eye->setToolTip(visibilityTooltip(visible));
        eye->setAccessibleName(visibilityTooltip(visible));
    };
    // Applied once for the current value, then again on every change.
    show(shown.value());
    keep(shown.subscribe(show));
    return eye;
}

void FormPage::rememberFocus(QWidget* now)
{
    // Skips null, any widget outside the page and the current proxy, so only a newly focused
    // descendant replaces the remembered focus.
    if (now && now != focusProxy() && isAncestorOf(now))
        setFocusProxy(now);
}

bool FormPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // KeypadModifier is masked out so keypad arrows count as plain; any other modifier, Shift
        // for example, lets the key through untouched.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            // true moves forward, so Down acts like Tab and Up like Shift+Tab; returning true
            // consumes the key so the control doesn't handle it as well.
            focusNextPrevChild(key->key() == Qt::Key_Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrinex
