#include "qt_application_host.h"

#include "application.h"

namespace tavrinex::host {

QtApplicationHost::QtApplicationHost(QWidget& rootView) : rootView_(rootView)
{
    services_.scheduler = &scheduler_;
    services_.clock = &clock_;
    services_.keyboard = &keyboard_;
    services_.screenWakeLock = &screenWakeLock_;
    services_.packageInfo = &packageInfo_;
}

QtApplicationHost::~QtApplicationHost() { application_.reset(); }

void QtApplicationHost::start()
{
    if (!application_)
        application_ = std::make_unique<Application>(services_, rootView_);
}

void QtApplicationHost::registerPlugin(std::string_view pluginName)
{
    registeredPlugins_.emplace_back(pluginName);
    if (pluginName == "audio_player") {
        audioOutput_ = std::make_unique<SdlAudioOutput>(scheduler_);
        audioPlayers_ = std::make_unique<SdlAudioPlayerFactory>(*audioOutput_);
        services_.audioPlayers = audioPlayers_.get();
    } else if (pluginName == "push_messaging_core") {
        services_.pushMessaging = &pushMessaging_;
    } else if (pluginName == "text_to_speech") {
        speech_ = std::make_unique<EspeakTextToSpeechFactory>(scheduler_, *audioPlayers_);
        services_.speech = speech_.get();
    } else if (pluginName == "url_launcher") {
        urlOpener_ = std::make_unique<DesktopUrlOpener>();
        services_.urlOpener = urlOpener_.get();
    } else if (pluginName == "window_manager") {
        windowManager_ = std::make_unique<QtWindowManager>(rootView_);
        services_.windowManager = windowManager_.get();
    }
}

}  // namespace tavrinex::host
