#pragma once

#include <array>
#include <string_view>

namespace tavrinex::host {

// The platform plugins in the order the host registers them.
inline constexpr std::array<std::string_view, 9> kPlatformPluginOrder{
    "audio_player",  "push_messaging_core", "text_to_speech", "permissions", "device_identifier",
    "screen_information", "sqlite_native", "url_launcher", "window_manager"};

class PluginRegistrar {
public:
    virtual ~PluginRegistrar() = default;
    virtual void registerPlugin(std::string_view pluginName) = 0;
};

// Registers every plugin, in kPlatformPluginOrder.
void registerPlatformPlugins(PluginRegistrar& registrar);

}  // namespace tavrinex::host
