/*
 * Wraps dialog content in a full-window barrier that places a styled surface according to the
 * look. The constructor derives the accessible name and screen-reader hiding from the content
 * before handing the content to the surface layout. resizeEvent sizes the surface from the look's
 * fractions and then calls fitSurface, and Escape pops the route when the look allows it.
 * dialogRoute builds a fresh frame each time its route is built.
 */
#include "core/util/dialogs/dialog_frame.h"

#include "core/util/dialogs/accessible_role.h"
#include "platform/screen_reader_hiding.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tavrinex {

DialogFrame::DialogFrame(std::unique_ptr<QWidget> content, DialogLook look, Navigator& navigator)
    : look_(look), navigator_(navigator), surface_(new QFrame(this))
{
    setAccessibleRole(*this, QAccessible::Dialog);
    // A screen reader says the dialog's name before its focused element: a title the focused
    // announcement already carries would be heard twice.
    QWidget* focused = content.get();
    // Follows the chain of focus proxies to the widget that really takes the focus, such as an
    // announcement field.
    while (focused->focusProxy())
        focused = focused->focusProxy();
    // The title becomes the name when the content has no proxy, or when its focused widget says
    // something other than the title.
    if (focused == content.get() || focused->accessibleName() != content->windowTitle())
        setAccessibleName(content->windowTitle());
    // A dialog that speaks for itself is hidden as a whole: a named dialog around its silent
    // focus would still be said as the focus enters it.
    if (isHiddenFromScreenReader(*content))
        hideFromScreenReader(*this);

    surface_->setObjectName(QStringLiteral("dialogSurface"));
    const QString background =
        look_.background.isValid() ? look_.background.name(QColor::HexArgb) : QStringLiteral("palette(window)");
    surface_->setStyleSheet(QStringLiteral("#dialogSurface { background-color: %1; border-radius: %2px; }")
                                .arg(background)
                                .arg(look_.cornerRadius));
    auto* surfaceLayout = new QVBoxLayout(surface_);
    surfaceLayout->setContentsMargins(12, 12, 12, 12);
    // Both uses of content come before release; after it, the surface owns the content through its
    // layout.
    setFocusProxy(content.get());
    surfaceLayout->addWidget(content.release());

    auto* barrier = new QGridLayout(this);
    barrier->setContentsMargins(0, 0, 0, 0);
    barrier->addWidget(surface_, 0, 0, look_.placement);
}

void DialogFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && look_.dismissible) {
        navigator_.pop(look_.escapeResult);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DialogFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize window = size();
    if (look_.widthFraction > 0)
        surface_->setFixedWidth(qRound(window.width() * look_.widthFraction));
    // Example: an 800x1200 window with portraitHeightFraction 0.5 gets a 600-pixel surface; a
    // negative portrait fraction falls back to heightFraction.
    const bool portrait = window.height() > window.width() && look_.portraitHeightFraction >= 0;
    const double heightFraction = portrait ? look_.portraitHeightFraction : look_.heightFraction;
    if (heightFraction > 0)
        surface_->setFixedHeight(qRound(window.height() * heightFraction));
    if (look_.fitSurface)
        look_.fitSurface(*surface_, window);
}

Route dialogRoute(std::function<std::unique_ptr<QWidget>()> buildContent, DialogLook look, Navigator& navigator)
{
    return Route::dialog([buildContent = std::move(buildContent), look, &navigator] {
        return std::make_unique<DialogFrame>(buildContent(), look, navigator);
    });
}

}  // namespace tavrinex
