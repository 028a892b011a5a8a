/*
 * Keeps one entry per route, oldest first, and puts every route's widget into one stacked layout
 * over the container. Each push or pop goes through add and removeTop. Then showTop works out
 * which widgets show, which one takes input and which one has focus, and changed withholds held
 * keys and tells listeners. A route's result callback runs when its entry leaves the stack.
 */
#include "platform/stack_navigator.h"

#include "platform/keyboard.h"

#include <QStackedLayout>
#include <QWidget>

namespace tavrinex {

StackNavigator::StackNavigator(QWidget& container, Keyboard* keyboard)
    : container_(container), keyboard_(keyboard), layout_(new QStackedLayout(&container))
{
    // StackAll lets a dialog and the pages under it be visible together; the default mode shows
    // one widget at a time.
    layout_->setStackingMode(QStackedLayout::StackAll);
}

StackNavigator::~StackNavigator()
{
    // Screens go before the navigator they may still reach.
    while (!entries_.empty()) {
        Entry entry = std::move(entries_.back());
        entries_.pop_back();
        // Widgets are deleted at once here, and the result callbacks of the remaining routes are
        // never run.
        delete entry.widget.data();
    }
}

void StackNavigator::push(Route route) { add(std::move(route), {}); }

void StackNavigator::pushForResult(Route route, ResultCallback onResult) { add(std::move(route), std::move(onResult)); }

void StackNavigator::pushReplacement(Route route)
{
    // The replaced route's callback gets an empty result.
    if (!entries_.empty())
        removeTop({});
    add(std::move(route), {});
}

void StackNavigator::pushAsOnlyRoute(Route route)
{
    while (!entries_.empty())
        removeTop({});
    add(std::move(route), {});
}

void StackNavigator::pop(const QVariant& result)
{
    // The bottom route is never popped: on a depth of 0 or 1 nothing happens and no callback runs.
    if (entries_.size() <= 1)
        return;
    removeTop(result);
    showTop();
    changed();
}

void StackNavigator::popUntil(const QString& routeName)
{
    bool removed = false;
    // This stops at the bottom route even when no route has the name: with [home, lesson, quiz],
    // both popUntil("home") and popUntil("x") leave [home].
    while (entries_.size() > 1 && entries_.back().name != routeName) {
        removeTop({});
        removed = true;
    }
    if (removed) {
        showTop();
        changed();
    }
}

QStringList StackNavigator::routeNames() const
{
    QStringList names;
    for (const Entry& entry : entries_)
        names << entry.name;
    return names;
}

QWidget* StackNavigator::topWidget() const { return entries_.empty() ? nullptr : entries_.back().widget.data(); }

void StackNavigator::add(Route route, ResultCallback onResult)
{
    std::unique_ptr<QWidget> widget = route.build();
    // The layout reparents the widget to the container, which owns it from here on.
    QWidget* shown = widget.release();
    layout_->addWidget(shown);
    entries_.push_back(Entry{route.name, route.kind, shown, std::move(onResult)});
    showTop();
    changed();
}

void StackNavigator::removeTop(const QVariant& result)
{
    Entry entry = std::move(entries_.back());
    entries_.pop_back();
    if (entry.widget) {
        entry.widget->hide();
        layout_->removeWidget(entry.widget);
        // Deletion waits for the event loop; hiding and removing it first takes it off screen and
        // out of the layout at once. The callback runs after the entry is gone, so it sees the new
        // stack.
        entry.widget->deleteLater();
    }
    if (entry.onResult)
        entry.onResult(result);
}

void StackNavigator::changed()
{
    if (keyboard_)
        keyboard_->withholdHeldKeys();
    notifyListeners();
}

void StackNavigator::showTop()
{
    // A dialog shows the routes below it down to the nearest page; everything else is hidden.
    std::size_t firstVisible = entries_.size();
    // Walks down from the top to the nearest page. With [Page, Page, Dialog, Dialog] it stops at
    // index 1, so indexes 1 to 3 show; with no page at all it reaches 0 and every route shows.
    while (firstVisible > 0) {
        --firstVisible;
        if (entries_[firstVisible].kind == Route::Kind::Page)
            break;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (QWidget* widget = entries_[i].widget) {
            widget->setVisible(i >= firstVisible);
            // Only the top route is enabled, so the routes it covers take no input.
            widget->setEnabled(i + 1 == entries_.size());
        }
    }
    if (QWidget* top = topWidget()) {
        top->raise();
        top->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace tavrinex
