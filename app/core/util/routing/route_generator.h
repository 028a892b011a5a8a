#pragma once

#include "core/util/routing/screen_context.h"

#include <QStringList>

namespace tavrinex {

// Turns a route name into its screen: the lesson types, the game walk-through pages and the
// game summary. Names are compared exactly; any other name opens the error page. Routes made
// here carry no name, so popping back to a named route passes over them.
class RouteGenerator {
public:
    explicit RouteGenerator(ScreenContext& context) : context_(context) {}

    Route generateRoute(const QString& name) const;
    Route errorRoute() const;

    // Every name the table knows, in the order they are compared.
    static QStringList routeNames();

private:
    ScreenContext& context_;
};

}  // namespace tavrinex
