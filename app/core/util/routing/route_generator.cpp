/*
 * Scans the route table for the first row whose name equals the given one. It wraps a copy of that
 * row's current builder, with the shared context, in an unnamed page; no match gives the error
 * page.
 */
#include "core/util/routing/route_generator.h"

#include "core/util/routing/error_route_page.h"
#include "core/util/routing/route_table.h"

namespace tavrinex {

Route RouteGenerator::generateRoute(const QString& name) const
{
    for (const RouteTableRow& row : routeTable()) {
        if (row.name == name)
            return Route::page(QString(),
                               [build = row.screen.builder(), &context = context_] { return build(context); });
    }
    return errorRoute();
}

Route RouteGenerator::errorRoute() const
{
    // Only the navigator reference is kept, for the page's back button.
    return Route::page(QString(), [&navigator = context_.navigator] { return std::make_unique<ErrorRoutePage>(navigator); });
}

QStringList RouteGenerator::routeNames()
{
    QStringList names;
    for (const RouteTableRow& row : routeTable())
        names << row.name;
    return names;
}

}  // namespace tavrinex
