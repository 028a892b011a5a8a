#pragma once

#include "platform/navigator.h"
#include "platform/observable.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace tavrinex {

class FormFieldSpeech;

// The keyboard and focus behaviour every account form shares, the login screen's included:
// Arrow Up and Down move the focus like Shift+Tab and Tab among the watched controls, the focus
// comes back where it was when a route over the form closes, and a check's focus request made
// under an alert lands once the alert is gone. Text fields mirror the controller's texts, and a
// secret field's eye button shows or hides its characters, which decides what is spoken.
class FormPage : public QWidget {
public:
    ~FormPage() override;

protected:
    explicit FormPage(Navigator& navigator);

    // Every focusable control inside the container, then one added later.
    void watchArrowsWithin(QWidget& container);
    void watchArrows(QWidget* widget);
    void focusOn(QWidget* target);
    void mirror(QLineEdit& field, Observable<QString>& text);
    // The eye button ("Show pin" / "Hide pin", running toggle) of a secret field, which it
    // also makes speak "star" for every hidden character.
    QPushButton* secretFieldEye(QLineEdit& field, Observable<bool>& shown, std::function<void()> toggle,
                                FormFieldSpeech& speech, QWidget* parent);
    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rememberFocus(QWidget* now);

    Navigator& navigator_;
    std::vector<Subscription> subscriptions_;
    QMetaObject::Connection focusChanges_;
};

}  // namespace tavrinex
