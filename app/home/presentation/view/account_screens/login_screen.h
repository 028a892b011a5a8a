#pragma once

#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/login_screen_controller.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tavrinex {

class FormFieldSpeechAttachment;

// Where a learner without a session starts: user name and password, "Login" and "Clear", and a
// footer leading to sign-up, the contact dialog, PIN recovery and the institute registration
// page. It opens with the focus in the user-name field; Arrow Up and Down move the focus like
// Shift+Tab and Tab, and Left and Right speak the character at the cursor of either field.
class LoginScreen final : public QWidget {
public:
    // fromSplash: the splash opened it; the screen behaves the same either way.
    LoginScreen(ScreenContext& context, bool fromSplash, LoginScreenRoutes routes, SiteSettings site);
    ~LoginScreen() override;

    bool fromSplash() const { return fromSplash_; }
    LoginScreenController& controller() { return controller_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildAppBar();
    QWidget* buildLogo();
    QWidget* buildTitle();
    QWidget* buildFields();
    QWidget* buildButtons();
    QWidget* buildFooter();
    QPushButton* buildFooterButton(const QString& label, std::function<void()> onPressed);
    void bindFields();
    void handleContactUs();
    void focusField(LoginField field);
    void rememberFocus(QWidget* now);

    ScreenContext& context_;
    bool fromSplash_;
    HomeRepository repository_;
    LoginScreenController controller_;
    QWidget* logo_ = nullptr;
    QLineEdit* userName_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* visibility_ = nullptr;
    QProgressBar* progress_ = nullptr;
    FormFieldSpeechAttachment* passwordSpeech_ = nullptr;
    std::vector<Subscription> subscriptions_;
    QMetaObject::Connection focusChanges_;
};

}  // namespace tavrinex
