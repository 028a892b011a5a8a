/*
 * Builds the lesson list's top bar and connects its widgets to the LessonListController. The
 * search field accepts up to three digits and sends every user edit to the controller. An event
 * filter on it turns a plain Tab or Down into controller calls, so those keys do not move the
 * focus the usual way. Two NameBox widgets draw the course language and the user's name
 * themselves. The notifications button reports gaining the focus and opens the notification screen
 * when clicked; More Options asks the controller for its menu. On each resize the search and bell
 * widths are set again from the window's width.
 */
#include "home/presentation/view/lesson_list/lesson_list_header.h"

#include "core/util/dialogs/accessible_role.h"
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"
#include "home/presentation/view/components/asset_picture.h"
#include "home/presentation/view/components/form_text_field.h"
#include "home/presentation/view/components/search_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace tavrinex {

// A name in the bar that can take the focus (framed in blue while it has it) and is cut with an
// ellipsis where it does not fit; the screen reader reads it whole.
class NameBox final : public QFrame {
public:
    explicit NameBox(QWidget* parent) : QFrame(parent)
    {
        // Strong focus lets both Tab and a click reach a box that only shows text, so the screen
        // reader can be brought to the name.
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleRole(*this, QAccessible::StaticText);
        // The vertical policy is fixed, so the bar keeps the box at the height sizeHint gives.
        // Across the row, the box may shrink from its hint down to 40 px, and the name is then
        // elided.
        setMinimumWidth(40);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // The accessible name carries the whole text, while paintEvent draws it elided. updateGeometry
    // is needed because sizeHint's width follows the name.
    void setName(const QString& name)
    {
        name_ = name;
        setAccessibleName(name);
        updateGeometry();
        update();
    }
    const QString& name() const { return name_; }

    // Adds 8 px of padding on each side, the same inset paintEvent draws in. A name 100 px wide
    // gives a hint 116 px wide and 12 px taller than the font.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(name_) + 16, metrics.height() + 12};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect inside = rect().adjusted(8, 0, -8, 0);
        painter.drawText(inside, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(name_, Qt::ElideRight, inside.width()));
        // A 2 px pen on a rect inset by 1 px keeps the whole frame inside the widget.
        if (hasFocus()) {
            painter.setPen(QPen(Qt::blue, 2));
            painter.drawRect(rect().adjusted(1, 1, -1, -1));
        }
    }
    // paintEvent reads hasFocus, so each change of focus needs a repaint to show or remove the
    // frame.
    void focusInEvent(QFocusEvent* event) override
    {
        QFrame::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QFrame::focusOutEvent(event);
        update();
    }

private:
    QString name_;
};

namespace {

// The lesson-number search's own keys: Tab goes on to the course's name and Down to the
// current lesson.
class SearchKeys final : public QObject {
public:
    SearchKeys(LessonListController& controller, QObject* parent) : QObject(parent), controller_(controller) {}

protected:
    // Only Tab and Down with no modifier are taken. Returning true keeps them from the line edit
    // and from Qt's focus chain. Any other key, or either key with a modifier, goes on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
                controller_.onSearchTab();
                return true;
            }
            if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
                controller_.onSearchDown();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    LessonListController& controller_;
};

// Up to three digits.
QLineEdit* lessonNumberSearch(LessonListController& controller, QWidget* parent)
{
    auto* field = new FormTextField(QStringLiteral("Search"), parent);
    // The length cap and the validator both stop at three digits. The pattern also accepts an
    // empty text, so the field can be cleared. "123" is allowed, while a fourth digit or a letter
    // is refused.
    field->setMaxLength(3);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), field));
    field->setFocusPolicy(Qt::StrongFocus);
    // The filter is a child of the field, so it is deleted with the field.
    field->installEventFilter(new SearchKeys(controller, field));
    showSearchIcon(*field);
    return field;
}

// The notifications button stops the lesson name when it gains the focus.
class NotificationsButton final : public QToolButton {
public:
    NotificationsButton(LessonListController& controller, QWidget* parent) : QToolButton(parent), controller_(controller)
    {
    }

protected:
    // The base handler runs first, so the button already holds the focus when the controller
    // reacts.
    void focusInEvent(QFocusEvent* event) override
    {
        QToolButton::focusInEvent(event);
        controller_.onNotificationsFocused();
    }

private:
    LessonListController& controller_;
};

void showPicture(QToolButton& button, const QString& assetPath)
{
    button.setIcon(assetIcon(assetPath));
    button.setIconSize(QSize(32, 32));
}

}  // namespace

LessonListHeader::LessonListHeader(LessonListController& controller, bool darkTheme, QWidget* parent)
    : QWidget(parent),
      search_(lessonNumberSearch(controller, this)),
      courseLanguage_(new NameBox(this)),
      userName_(new NameBox(this)),
      notifications_(new NotificationsButton(controller, this)),
      moreOptions_(new QToolButton(this))
{
    // textEdited fires only for the user's own edits, not for setText. Text put in through
    // setSearchText is therefore not sent back to the controller.
    connect(search_, &QLineEdit::textEdited, this, [&controller](const QString& text) {
        controller.onSearchTextEdited(text);
    });

    notifications_->setAccessibleName(QStringLiteral("Notifications"));
    notifications_->setFocusPolicy(Qt::StrongFocus);
    showPicture(*notifications_, darkTheme ? QStringLiteral("images/bell_white.png") : QStringLiteral("images/bell_black.png"));
    connect(notifications_, &QToolButton::clicked, this, [this, &controller] {
        controller.openNotificationScreen();
        // After asking for the notification screen, the button gives up the focus.
        notifications_->clearFocus();
    });

    moreOptions_->setAccessibleName(QStringLiteral("More Options"));
    moreOptions_->setFocusPolicy(Qt::StrongFocus);
    showPicture(*moreOptions_, QStringLiteral("images/more_options.png"));
    // The stylesheet marks More Options with a grey background and a blue border while it has the
    // focus.
    moreOptions_->setStyleSheet(QStringLiteral("QToolButton:focus { background: lightgrey; border: 2px solid blue; "
                                               "border-radius: 4px; }"));
    connect(moreOptions_, &QToolButton::clicked, this, [&controller] { controller.openMoreOptions(); });

    auto* row = new QHBoxLayout(this);
    row->addWidget(search_);
    // The stretch keeps the search at the left and pushes the names and buttons to the right edge.
    row->addStretch(1);
    row->addWidget(courseLanguage_);
    row->addWidget(userName_);
    row->addWidget(notifications_);
    row->addWidget(moreOptions_);
}

LessonListHeader::~LessonListHeader() = default;

void LessonListHeader::setCourseLanguageName(const QString& name) { courseLanguage_->setName(name); }

void LessonListHeader::setUserName(const QString& name) { userName_->setName(name); }

// Calling setText only when the text differs stops an unchanged text from moving the cursor to the
// end and clearing the undo history.
void LessonListHeader::setSearchText(const QString& text)
{
    if (search_->text() != text)
        search_->setText(text);
}

QWidget* LessonListHeader::courseLanguageBox() const { return courseLanguage_; }

QWidget* LessonListHeader::userNameBox() const { return userName_; }

// The widths follow the top-level window, not this bar. A window 1000 px wide gives the search 200
// px and the bell at least 33 px.
void LessonListHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QWidget* screen = window();
    search_->setFixedWidth(screen->width() / 5);
    notifications_->setMinimumWidth(screen->width() / 30);
}

}  // namespace tavrinex
