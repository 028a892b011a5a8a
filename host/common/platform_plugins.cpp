/*
 * Registers the platform plugins with the registrar, one call per name, in list order.
 */
#include "platform_plugins.h"

namespace tavrinex::host {

void registerPlatformPlugins(PluginRegistrar& registrar)
{
    for (std::string_view plugin : kPlatformPluginOrder)
        registrar.registerPlugin(plugin);
}

}  // namespace tavrinex::host
