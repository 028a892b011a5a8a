#pragma once

#include "core/util/routing/screen_builder_slot.h"
#include "core/util/routing/screen_context.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tavrinex {

// A named route; its screen is a stand-in until the screen's layer sets its builder.
struct RouteTableRow {
    QString name;
    ScreenBuilderSlot<ScreenContext&> screen;
};

// The named routes in the order they are compared; each build makes a new screen.
const std::vector<RouteTableRow>& routeTable();

// Gives the route `name` its screen (home sets its screens at start); an empty builder restores
// the stand-in. Throws AppError for a name the table does not hold.
void setRouteScreenBuilder(const QString& name, ScreenBuilderSlot<ScreenContext&>::Builder builder);

}  // namespace tavrinex
