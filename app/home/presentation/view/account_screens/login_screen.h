#pragma once

#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/login_screen_controller.h"
#include "home/presentation/view/account_screens/form_page.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tavrinex {

// Where a learner without a session starts: user name and password, "Login" and "Clear", and a
// footer leading to sign-up, the contact dialog, PIN recovery and the institute registration
// page. It opens with the focus in the user-name field, keys and focus as every form (FormPage);
// Left and Right speak the character at the cursor of either field.
class LoginScreen final : public FormPage {
public:
    // fromSplash: the splash opened it; the screen behaves the same either way.
    LoginScreen(ScreenContext& context, bool fromSplash, LoginScreenRoutes routes, SiteSettings site);

    bool fromSplash() const { return fromSplash_; }
    LoginScreenController& controller() { return controller_; }

protected:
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

    ScreenContext& context_;
    bool fromSplash_;
    HomeRepository repository_;
    LoginScreenController controller_;
    QWidget* logo_ = nullptr;
    QLineEdit* userName_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* visibility_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace tavrinex
