#pragma once

#include "../common/platform_plugins.h"
#include "first_frame_scheduler.h"

#include "platform/clock.h"
#include "platform/desktop_url_opener.h"
#include "platform/lazy_audio_services.h"
#include "platform/logged_audio_services.h"
#include "platform/platform_services.h"
#include "platform/push_messaging.h"
#include "platform/qt_file_downloader.h"
#include "platform/qt_file_picker.h"
#include "platform/qt_keyboard.h"
#include "platform/qt_package_info.h"
#include "platform/qt_scheduler.h"
#include "platform/qt_window_manager.h"
#include "platform/sound_log.h"
#include "platform/system_screen_wake_lock.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrinex {
class Application;
class HostNotice;
class ProfileLock;
}

namespace tavrinex::host {

// Stands where the engine stands: the host registers the platform plugins with it, which
// creates the platform services in that order, then it runs the application on a root widget.
// Releases the application before the services it used.
//
// When the application's data cannot be stored (the support folder is not writable at start, or
// a write fails later) the application gives way to a HostNotice, whose "Okay" runs
// `closeWindow`. So it does, at start, when another program runs on the same support folder:
// the application never starts there.
class QtApplicationHost final : public PluginRegistrar {
public:
    QtApplicationHost(QWidget& rootView, std::function<void()> closeWindow);
    ~QtApplicationHost() override;

    void registerPlugin(std::string_view pluginName) override;
    // Starts the application once; the plugins are registered by then.
    void start();
    bool storageFailed() const { return storageFailed_; }

    // The Qt scheduler itself: the host's own steps (showing the window) wait for no paint.
    Scheduler& scheduler() { return scheduler_; }
    const PlatformServices& services() const { return services_; }
    const std::vector<std::string>& registeredPlugins() const { return registeredPlugins_; }

private:
    // Reported from the event loop: the notice replaces the application once the failed event
    // has been left.
    // `folder` refused the data; empty for the profile's folder.
    void reportStorageFailure(const QString& folder);
    void showStorageFailure(const QString& folder = {});
    void showNotice(const QString& message);
    // The application's audio players and speech: the logged ones when a sound log is set.
    AudioPlayerFactory* audioPlayers();
    TextToSpeechFactory* speech();

    QWidget& rootView_;
    std::function<void()> closeWindow_;
    QtScheduler scheduler_;
    FirstFrameScheduler applicationScheduler_;  // the one the application gets
    SystemClock clock_;
    QtFileDownloader fileDownloader_{scheduler_};
    QtFilePicker filePicker_{rootView_};
    QtKeyboard keyboard_;
    SystemScreenWakeLock screenWakeLock_;
    QtPackageInfo packageInfo_;
    std::unique_ptr<LazyAudioServices> audio_;  // audio players and speech alike
    // With TAVRINEX_SOUND_LOG set, the players and speech the application gets write their
    // requests there.
    std::unique_ptr<SoundLog> soundLog_;
    std::unique_ptr<LoggedAudioServices> loggedAudio_;
    NoPushMessaging pushMessaging_;
    std::unique_ptr<DesktopUrlOpener> urlOpener_;
    std::unique_ptr<QtWindowManager> windowManager_;
    PlatformServices services_;
    std::vector<std::string> registeredPlugins_;
    // Held while the application runs; released after it.
    std::unique_ptr<ProfileLock> profileLock_;
    std::unique_ptr<Application> application_;
    bool storageFailed_ = false;
    std::unique_ptr<HostNotice> notice_;
};

}  // namespace tavrinex::host
