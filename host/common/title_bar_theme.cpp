/*
 * Maps the theme setting to a title bar: 0 means dark, any other value light, unread means
 * unchanged.
 */
#include "title_bar_theme.h"

namespace tavrinex::host {

std::optional<bool> darkTitleBarFor(std::optional<std::uint32_t> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

}  // namespace tavrinex::host
