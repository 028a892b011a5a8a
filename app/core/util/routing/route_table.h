#pragma once

#include "core/util/routing/screen_context.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tavrinex {

struct RouteTableRow {
    QString name;
    std::function<std::unique_ptr<QWidget>(ScreenContext&)> build;
};

// The named routes in the order they are compared; each build makes a new screen.
const std::vector<RouteTableRow>& routeTable();

}  // namespace tavrinex
