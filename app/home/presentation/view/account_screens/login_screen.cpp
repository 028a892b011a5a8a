/*
 * Builds the login screen as an app bar over a scrolling body (logo, title, fields, buttons, busy
 * indicator, footer) and ties it to LoginScreenController. The builders create the widgets and
 * keep the pointers that resizeEvent and focusField need. bindFields then mirrors both fields into
 * the controller's texts and subscribes to its login state and focus requests. The arrow keys are
 * watched across the whole body once it is complete. The user-name field is set as the focus proxy
 * so the screen opens there.
 */
#include "home/presentation/view/account_screens/login_screen.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/customized_popup_menu_button.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/account_screens/contact_dialog.h"
#include "core/util/dialogs/action_button.h"
#include "home/presentation/view/components/asset_picture.h"
#include "home/presentation/view/components/form_text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

// Spoken in place of the picture when the logo takes the focus.
const QString logoDescription = QStringLiteral(
    "Tavrin logo showing a picture of a keyboard with DOVREL written above it and TYPING TUTOR written below it");

// Starts from the widget's own font so its family stays; only pixel size and weight change.
QFont sizedFont(const QWidget& widget, int pixelSize, bool bold)
{
    QFont font = widget.font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Adds only the label to the column; the caller places the returned field, so the password can
// share a row with its eye button.
QLineEdit* labelledField(const QString& label, QVBoxLayout& column, QWidget& parent)
{
    column.addWidget(new QLabel(label, &parent));
    return new FormTextField(label, &parent);
}

}  // namespace

LoginScreen::LoginScreen(ScreenContext& context, bool fromSplash, LoginScreenRoutes routes, SiteSettings site)
    : FormPage(context.navigator),
      context_(context),
      fromSplash_(fromSplash),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_, std::move(routes), std::move(site))
{
    setObjectName(QStringLiteral("LoginScreen"));
    Constants::changeScreenOrientation(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildAppBar());

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // A container, not a stop of its own: Tab and the arrows go from field to field.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setAlignment(Qt::AlignHCenter);
    bodyColumn->addWidget(buildLogo(), 0, Qt::AlignHCenter);
    bodyColumn->addWidget(buildTitle());
    bodyColumn->addWidget(buildFields(), 0, Qt::AlignHCenter);
    bodyColumn->addWidget(buildButtons(), 0, Qt::AlignHCenter);
    // A 0..0 range makes QProgressBar an indeterminate busy indicator; it stays hidden until the
    // login state is both started and busy.
    progress_ = new QProgressBar(body);
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(20, 20);
    progress_->setAccessibleName(QStringLiteral("Loading"));
    progress_->hide();
    bodyColumn->addWidget(progress_, 0, Qt::AlignHCenter);
    bodyColumn->addWidget(buildFooter());
    bodyColumn->addStretch();
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    // Arrow Up and Down move the focus anywhere in the body, fields and buttons alike.
    watchArrowsWithin(*body);
    bindFields();
    // Gives the screen its opening focus in the user-name field; rememberFocus replaces this proxy
    // as the user moves on.
    setFocusProxy(userName_);
}

QWidget* LoginScreen::buildAppBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->addStretch();
    // The menu button takes the navigator, theme and speech service from the screen context.
    row->addWidget(new CustomizedPopupMenuButton(context_.navigator, context_.theme, *context_.services.speech, bar));
    return bar;
}

QWidget* LoginScreen::buildLogo()
{
    // The picture says nothing to a screen reader; its description is what takes the focus.
    QLabel* logo = assetPicture(QStringLiteral("images/dovrel_tavrin_logo_v1.png"));
    // When assetPicture returns null, an empty label takes its place, so the description and the
    // focus stop remain and logo_ is never null in resizeEvent.
    if (!logo)
        logo = new QLabel;
    logo->setAccessibleName(logoDescription);
    // StrongFocus makes the logo a Tab stop, and therefore an arrow stop as well, since
    // watchArrows filters only controls with Tab focus.
    logo->setFocusPolicy(Qt::StrongFocus);
    logo_ = logo;
    return logo;
}

QWidget* LoginScreen::buildTitle()
{
    auto* title = new AnnouncementField(QStringLiteral("Tavrin"), 0, 1);
    // The title is 25-pixel bold; the footer buttons use 20.
    title->setFont(sizedFont(*title, 25, true));
    return title;
}

QWidget* LoginScreen::buildFields()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    userName_ = labelledField(QStringLiteral("*Username with star"), *column, *panel);
    column->addWidget(userName_);

    password_ = labelledField(QStringLiteral("*Password with star"), *column, *panel);
    // The eye's icon, tooltip and spoken secrecy follow isPasswordVisible; pressing it asks the
    // controller to toggle that value.
    visibility_ = secretFieldEye(*password_, controller_.isPasswordVisible, [this] { controller_.togglePasswordVisibility(); },
                                 controller_.speech(), panel);
    // The eye draws no border until it has the focus, when a highlight border shows where the
    // focus is.
    visibility_->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 4px; }"
                                              "QPushButton:focus { border: 2px solid palette(highlight); }"));
    auto* row = new QHBoxLayout;
    row->addWidget(password_, 1);
    row->addWidget(visibility_);
    column->addLayout(row);
    // Enter in the password field logs in, just as the Login button does.
    connect(password_, &QLineEdit::returnPressed, this, [this] { controller_.login(); });

    // The user name gets a plain speech attachment; the password's secret attachment comes from
    // secretFieldEye.
    new FormFieldSpeechAttachment(*userName_, controller_.speech());
    return panel;
}

QWidget* LoginScreen::buildButtons()
{
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->addWidget(new ActionButton(QStringLiteral("Login"), [this] { controller_.login(); }, panel));
    row->addWidget(new ActionButton(QStringLiteral("Clear"), [this] { controller_.clear(); }, panel));
    return panel;
}

QWidget* LoginScreen::buildFooter()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    auto* sentence = new QHBoxLayout;
    auto* invitation = new QLabel(
        QStringLiteral("If you would like to register as an educational institute, college or school, please "), panel);
    invitation->setWordWrap(true);
    sentence->addStretch();
    sentence->addWidget(invitation);
    auto* link = new ActionButton(QStringLiteral("Click here"), [this] { controller_.openInstituteRegistration(); }, panel);
    // Flat and styled like a link, yet still a Tab and arrow stop, with a highlight border when
    // focused.
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QPushButton { color: #2196F3; font-weight: bold; text-decoration: underline;"
                                       " border: none; padding: 0; }"
                                       "QPushButton:focus { border: 2px solid palette(highlight); }"));
    sentence->addWidget(link);
    sentence->addStretch();
    column->addLayout(sentence);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buildFooterButton(QStringLiteral("Signup"), [this] { controller_.openSignUp(); }));
    buttons->addWidget(buildFooterButton(QStringLiteral("Contact Us"), [this] { handleContactUs(); }));
    buttons->addWidget(buildFooterButton(QStringLiteral("Forgot Password"), [this] { controller_.openForgotPassword(); }));
    buttons->addStretch();
    column->addLayout(buttons);
    return panel;
}

// Created without a parent; adding it to the footer's layout reparents it to the panel.
QPushButton* LoginScreen::buildFooterButton(const QString& label, std::function<void()> onPressed)
{
    auto* button = new ActionButton(label, std::move(onPressed));
    button->setFlat(true);
    button->setFont(sizedFont(*button, 20, true));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; border-bottom: 2px solid palette(window-text);"
                                         " padding: 4px 12px; }"
                                         "QPushButton:focus { border: 2px solid palette(highlight); }"));
    return button;
}

void LoginScreen::bindFields()
{
    mirror(*userName_, controller_.userNameController);
    mirror(*password_, controller_.passwordController);
    keep(controller_.loginUserState.subscribe(
        [this](const LoginUserState& state) { progress_->setVisible(state.started && state.busy); }));
    keep(controller_.onFocusRequested([this](LoginField field) { focusField(field); }));
}

// The dialog's text comes from the controller and the dialog opens on the navigator.
void LoginScreen::handleContactUs() { ContactDialog::show(context_.navigator, controller_.contactText()); }

// Any field other than userName sends the focus to the password.
void LoginScreen::focusField(LoginField field) { focusOn(field == LoginField::userName ? userName_ : password_); }

void LoginScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The logo takes a quarter of the window each way; for example, an 800x600 window gives a
    // 200x150 logo.
    logo_->setFixedSize(width() / 4, height() / 4);
    // The user name and the password plus its eye end at about the same width. For example, a
    // 1000-wide window gives 400 to the user name, and with a 40-pixel eye the password gets 360.
    const int fieldWidth = qRound(0.4 * width());
    userName_->setFixedWidth(fieldWidth);
    password_->setFixedWidth(fieldWidth - visibility_->sizeHint().width());
}

}  // namespace tavrinex
