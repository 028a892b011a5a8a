#pragma once

#include "platform/listener_list.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace tavrinex {

// One screen or dialog on the navigator's stack. A route without a name is passed over by
// popUntil; a dialog is shown over the route below it, which stays visible.
struct Route {
    enum class Kind { Page, Dialog };

    QString name;
    std::function<std::unique_ptr<QWidget>()> build;
    Kind kind = Kind::Page;

    static Route page(QString name, std::function<std::unique_ptr<QWidget>()> build)
    {
        return Route{std::move(name), std::move(build), Kind::Page};
    }
    static Route dialog(std::function<std::unique_ptr<QWidget>()> build)
    {
        return Route{QString(), std::move(build), Kind::Dialog};
    }
};

// The stack of screens. Every change takes effect at once; the widget of a removed route is
// hidden at once and destroyed from the event loop, so a screen may remove itself from inside
// one of its own handlers.
class Navigator : public ChangeNotifier {
public:
    using ResultCallback = std::function<void(const QVariant& result)>;

    virtual void push(Route route) = 0;
    // onResult runs once, with the value the route is popped with (an empty value when it is
    // removed any other way).
    virtual void pushForResult(Route route, ResultCallback onResult) = 0;
    // Replaces the top route.
    virtual void pushReplacement(Route route) = 0;
    // Removes every route and shows this one alone.
    virtual void pushAsOnlyRoute(Route route) = 0;
    // Removes the top route; does nothing when it is the last one.
    virtual void pop(const QVariant& result = {}) = 0;
    // Removes routes from the top until the top one has this name (or one route is left).
    virtual void popUntil(const QString& routeName) = 0;

    virtual int depth() const = 0;
    // The names of the routes from the bottom up ("" for unnamed ones).
    virtual QStringList routeNames() const = 0;
    virtual QWidget* topWidget() const = 0;
};

}  // namespace tavrinex
