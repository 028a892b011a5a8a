#include "platform/screen_reader_hiding.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tavrinex {
namespace {

const char* const hiddenProperty = "tavrinexHiddenFromScreenReader";
// On hidden content: the widget told as focused in its place.
const char* const standInProperty = "tavrinexFocusStandIn";
// On a stand-in: that it is one.
const char* const isStandInProperty = "tavrinexIsFocusStandIn";

// What a screen reader learns of a hidden element: that it is there, and nothing more.
class HiddenAccessible final : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    // No value, text or action to read or trigger.
    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }
    QStringList actionNames() const override { return {}; }
};

// A stand-in is plain text, focused while the focus is in the content it stands for.
class FocusStandInAccessible final : public QAccessibleWidget {
public:
    explicit FocusStandInAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        const QWidget* focused = QApplication::focusWidget();
        state.focused = focused && (focused == widget() || focusStandInFor(*focused) == widget());
        return state;
    }
};

QAccessibleInterface* hiddenElement(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (isHiddenFromScreenReader(*widget))
        return new HiddenAccessible(widget);
    if (widget->property(isStandInProperty).toBool())
        return new FocusStandInAccessible(widget);
    return nullptr;
}

void installHiddenElements()
{
    static const bool installed = [] {
        QAccessible::installFactory(hiddenElement);
        return true;
    }();
    (void)installed;
}

// Qt keeps the interface it made first for a widget; one made before the widget was hidden
// must go, so the next query asks the factory again.
void forgetInterface(QWidget& widget)
{
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

}  // namespace

void hideFromScreenReader(QWidget& widget)
{
    installHiddenElements();
    widget.setProperty(hiddenProperty, true);
    forgetInterface(widget);
    for (QWidget* inside : widget.findChildren<QWidget*>())
        forgetInterface(*inside);
}

void hideFromScreenReader(QWidget& widget, QWidget& focusStandIn)
{
    hideFromScreenReader(widget);
    widget.setProperty(standInProperty, QVariant::fromValue(QPointer<QObject>(&focusStandIn)));
    focusStandIn.setProperty(isStandInProperty, true);
    forgetInterface(focusStandIn);
}

QWidget* focusStandInFor(const QWidget& widget)
{
    for (const QWidget* current = &widget; current; current = current->parentWidget()) {
        const QVariant standIn = current->property(standInProperty);
        if (standIn.isValid())
            return qobject_cast<QWidget*>(standIn.value<QPointer<QObject>>().data());
    }
    return nullptr;
}

bool isHiddenFromScreenReader(const QWidget& widget)
{
    for (const QWidget* current = &widget; current; current = current->parentWidget()) {
        if (current->property(hiddenProperty).toBool())
            return true;
    }
    return false;
}

}  // namespace tavrinex
