#pragma once

#include "platform/navigator.h"

#include <QPointer>

#include <vector>

class QStackedLayout;

namespace tavrinex {

class Keyboard;

// Navigator that shows its routes inside one container widget: the top page fills it, and
// dialogs lie over the page below them. The shown route gets the keyboard focus, so the screen
// reader announces it. Keys held while the shown route changes were meant for the route that
// was shown: the keyboard withholds them from the handlers until they are released.
class StackNavigator final : public Navigator {
public:
    // Without a keyboard (screens that take no keys) nothing is withheld.
    explicit StackNavigator(QWidget& container, Keyboard* keyboard = nullptr);
    ~StackNavigator() override;

    void push(Route route) override;
    void pushForResult(Route route, ResultCallback onResult) override;
    void pushReplacement(Route route) override;
    void pushAsOnlyRoute(Route route) override;
    void pop(const QVariant& result = {}) override;
    void popUntil(const QString& routeName) override;

    int depth() const override { return static_cast<int>(entries_.size()); }
    QStringList routeNames() const override;
    QWidget* topWidget() const override;

private:
    struct Entry {
        QString name;
        Route::Kind kind;
        QPointer<QWidget> widget;
        ResultCallback onResult;
    };

    void add(Route route, ResultCallback onResult);
    void removeTop(const QVariant& result);
    void showTop();
    void changed();

    QWidget& container_;
    Keyboard* keyboard_;
    QStackedLayout* layout_;
    std::vector<Entry> entries_;
};

}  // namespace tavrinex
