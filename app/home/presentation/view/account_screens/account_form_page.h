#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/view/account_screens/form_page.h"

#include <functional>
#include <map>

#include <QLineEdit>
class QVBoxLayout;

namespace tavrinex {

// The account forms after login: an app bar with the way back, the read-only title that takes
// the focus when the screen opens, a scrolling column of fields with the keys and focus of
// every form (FormPage), and Left and Right speaking the character at the cursor.
class AccountFormPage : public FormPage {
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
    void focusField(FormFields field);

    ScreenContext& context_;

private:
    QWidget* body_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* title_ = nullptr;
    std::map<FormFields, QWidget*> fields_;
};

}  // namespace tavrinex
