#include "platform/screen_reader_hiding.h"

#include <QAccessibleWidget>
#include <QChildEvent>
#include <QWidget>

namespace tavrinex {
namespace {

const char* const hiddenProperty = "tavrinexHiddenFromScreenReader";

// What a screen reader learns of a hidden element: that it is there (and has the focus, when it
// has), and nothing it could say. The role is Client, which Qt tells as "filler": checked with
// the real Orca 43 (orca_speaks.sh), a focused element with an empty name is said as nothing
// with the roles "filler" and "unknown" (roles Orca never says, and a filler without a name is
// layout to it, so it names no group around it either), but as "invalid" with NoRole, "label"
// with StaticText, and "panel" and then the texts inside with Pane.
class SilentAccessible final : public QAccessibleWidget {
public:
    explicit SilentAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    // Visibility, focusability and focus only: what the widget's own kind would add (checked,
    // pressed, read-only) is not told.
    QAccessible::State state() const override
    {
        const QAccessible::State widgetState = QAccessibleWidget::state();
        QAccessible::State state;
        state.invisible = widgetState.invisible;
        state.offscreen = widgetState.offscreen;
        state.disabled = widgetState.disabled;
        // Given the focus by the program, a widget that takes none by itself has it all the same.
        state.focusable = widgetState.focusable || widgetState.focused;
        state.focused = widgetState.focused;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessibleInterface* child(int index) const override { return silent(QAccessibleWidget::child(index)); }
    QAccessibleInterface* focusChild() const override { return silent(QAccessibleWidget::focusChild()); }
    // A label's buddy or a labelled-by relation would give the element a name.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    // No value, text or action to read or trigger.
    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }
    QStringList actionNames() const override { return {}; }

private:
    // An interface Qt made for a widget before it came inside hidden content (a label makes one as
    // its text is set) would still tell its text: it makes way for a silent one.
    static QAccessibleInterface* silent(QAccessibleInterface* element)
    {
        if (!element || dynamic_cast<SilentAccessible*>(element))
            return element;
        auto* widget = qobject_cast<QWidget*>(element->object());
        if (!widget || !isHiddenFromScreenReader(*widget))
            return element;
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(element));
        return QAccessible::queryAccessibleInterface(widget);
    }
};

QAccessibleInterface* silentElement(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !isHiddenFromScreenReader(*widget))
        return nullptr;
    return new SilentAccessible(widget);
}

// Qt keeps the interface it made first for a widget; one made before the widget was hidden
// must go, so the next query asks the factory again.
void silence(QWidget& widget)
{
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&widget);
    if (existing && !dynamic_cast<SilentAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

// Widgets come into hidden content after it was hidden (a page of rows joining a table): one
// built apart kept the interface Qt made for it then, and would tell its text as it takes the
// focus, which reaches the screen reader by that interface and not through the content's tree.
// Every widget of hidden content is watched for children coming in.
class JoiningWidgetsWatch final : public QObject {
public:
    void silenceAndWatch(QWidget& widget)
    {
        silence(widget);
        widget.installEventFilter(this);
        for (QWidget* inside : widget.findChildren<QWidget*>()) {
            silence(*inside);
            inside->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* joining = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                silenceAndWatch(*joining);
        }
        return false;
    }
};

}  // namespace

void hideFromScreenReader(QWidget& widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(silentElement);
        return true;
    }();
    (void)installed;
    static JoiningWidgetsWatch joiningWidgets;
    widget.setProperty(hiddenProperty, true);
    joiningWidgets.silenceAndWatch(widget);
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
