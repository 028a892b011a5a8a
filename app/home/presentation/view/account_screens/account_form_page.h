#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/routing/screen_context.h"
#include "platform/observable.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

#include <QLineEdit>
class QVBoxLayout;

namespace tavrinex {

class FormFieldSpeech;

// What the account forms share: an app bar with the way back, the read-only title that takes
// the focus when the screen opens, a scrolling column of fields, Arrow Up and Down moving the
// focus like Shift+Tab and Tab, and Left and Right speaking the character at the cursor. The
// focus comes back where it was when a route over the form closes.
class AccountFormPage : public QWidget {
public:
    ~AccountFormPage() override;

protected:
    // withMenu: the accessibility menu in the app bar.
    AccountFormPage(ScreenContext& context, const QString& title, bool withMenu);

    void addWidget(QWidget* widget, Qt::Alignment alignment = {});
    QLineEdit* addTextField(const QString& label, Observable<QString>& text, FormFieldSpeech& speech);
    // Hidden characters with an eye button ("Show pin" / "Hide pin") that runs toggle.
    QLineEdit* addSecretField(const QString& label, Observable<QString>& text, Observable<bool>& shown,
                              std::function<void()> toggle, FormFieldSpeech& speech);
    // A field a check may send the focus to.
    void nameField(FormFields field, QWidget* widget) { fields_[field] = widget; }
    // After the fields are added: the arrows on every focusable child, the title focused.
    void finishForm();
    // A control added after finishForm.
    void watchArrows(QWidget* widget);
    void focusField(FormFields field);
    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    bool eventFilter(QObject* watched, QEvent* event) override;

    ScreenContext& context_;

private:
    void rememberFocus(QWidget* now);

    QWidget* body_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* title_ = nullptr;
    std::map<FormFields, QWidget*> fields_;
    std::vector<Subscription> subscriptions_;
    QMetaObject::Connection focusChanges_;
};

}  // namespace tavrinex
