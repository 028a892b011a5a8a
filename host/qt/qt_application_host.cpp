#include "qt_application_host.h"

#include "application.h"

namespace tavrinex::host {

QtApplicationHost::QtApplicationHost(QWidget& rootView) : rootView_(rootView)
{
    services_.scheduler = &scheduler_;
    services_.clock = &clock_;
    services_.keyboard = &keyboard_;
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
    }
}

}  // namespace tavrinex::host
