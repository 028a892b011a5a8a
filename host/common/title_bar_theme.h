#pragma once

#include <cstdint>
#include <optional>

namespace tavrinex::host {

// From the system's "AppsUseLightTheme" value: a dark title bar exactly when it is 0, and no
// change at all when the value could not be read.
std::optional<bool> darkTitleBarFor(std::optional<std::uint32_t> appsUseLightTheme);

}  // namespace tavrinex::host
