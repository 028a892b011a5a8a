/*
 * Runs the application on the root widget with the platform services it needs, or shows a
 * HostNotice in its place. The constructor wires the fixed services, registerPlugin adds the
 * optional ones, and start builds the Application only once the support folder proves writable and
 * the profile lock is held. Storage failures reported later are posted to the scheduler, and once
 * storageFailed_ or notice_ is set, start does nothing.
 */
#include "qt_application_host.h"

#include "application.h"
#include "core/util/content/killed_sync_leftovers.h"
#include "home/data/datasource/content_job_runner.h"
#include "host_notice.h"
#include "host_qt_application.h"
#include "platform/app_directories.h"
#include "platform/audio_module_loader.h"
#include "platform/diagnostic_log.h"
#include "platform/owner_only_file.h"
#include "platform/profile_lock.h"
#include "platform/unwritable_storage_error.h"

namespace tavrinex::host {

// applicationScheduler_ is declared after scheduler_, so the Qt scheduler it wraps is already
// built here.
QtApplicationHost::QtApplicationHost(QWidget& rootView, std::function<void()> closeWindow)
    : rootView_(rootView),
      closeWindow_(std::move(closeWindow)),
      applicationScheduler_(scheduler_, rootView)
{
    // services_ holds plain pointers to these members, so it stays valid only as long as the host
    // does.
    services_.scheduler = &applicationScheduler_;
    services_.clock = &clock_;
    services_.fileDownloader = &fileDownloader_;
    services_.filePicker = &filePicker_;
    services_.keyboard = &keyboard_;
    services_.screenWakeLock = &screenWakeLock_;
    services_.packageInfo = &packageInfo_;
    // The listener captures this, which is why the destructor clears it before the members go.
    HostQtApplication::setStorageFailureListener([this](const QString& folder) { reportStorageFailure(folder); });
}

QtApplicationHost::~QtApplicationHost()
{
    // Before the scheduler they answer to, and before the profile is free for another copy.
    stopContentJobs();
    HostQtApplication::setStorageFailureListener(nullptr);
    notice_.reset();
    application_.reset();
    // The lock goes last, after the application, so another copy cannot take the profile while
    // this application still exists.
    profileLock_.reset();
}

void QtApplicationHost::start()
{
    if (application_ || storageFailed_ || notice_)
        return;
    // Checked before the application stores anything, so a folder that cannot take the data
    // stops the start before a first write fails halfway.
    const QString support = AppDirectories::applicationSupport();
    if (!AppDirectories::isWritable(support)) {
        showStorageFailure();
        return;
    }
    profileLock_ = std::make_unique<ProfileLock>(support);
    if (profileLock_->heldByAnotherProgram()) {
        showNotice(alreadyRunningMessage());
        return;
    }
    // This copy alone uses the profile from here on: what earlier runs left can be put right.
    restrictFilesToOwner(support);
    removeKilledSyncLeftovers(support);
    try {
        // If the constructor throws, application_ stays null and the error's folder is named in
        // the notice.
        application_ = std::make_unique<Application>(services_, rootView_);
    } catch (const UnwritableStorageError& error) {
        logDeveloper(error.message());
        showStorageFailure(error.folder());
    }
}

void QtApplicationHost::reportStorageFailure(const QString& folder)
{
    if (storageFailed_)
        return;
    // Set before posting, so a second report, say from another failed write in the same event,
    // posts no second notice.
    storageFailed_ = true;
    scheduler_.post([this, folder] { showStorageFailure(folder); });
}

void QtApplicationHost::showStorageFailure(const QString& folder)
{
    storageFailed_ = true;
    // An empty folder, as from the start's writability check, names the support folder in the
    // message.
    showNotice(storageFailureMessage(folder.isEmpty() ? AppDirectories::applicationSupport() : folder));
}

void QtApplicationHost::showNotice(const QString& message)
{
    application_.reset();
    // Nothing runs on the profile any more, and the lock file does not stay behind in it.
    profileLock_.reset();
    notice_ = std::make_unique<HostNotice>(rootView_, services_.speech, message, closeWindow_);
}

void QtApplicationHost::registerPlugin(std::string_view pluginName)
{
    registeredPlugins_.emplace_back(pluginName);
    if (pluginName == "audio_player") {
        // The logged wrapper below refers to audio_, so audio_ must exist first.
        audio_ = std::make_unique<LazyAudioServices>(scheduler_, loadAudioModule);
        soundLog_ = soundLogFromEnvironment();
        if (soundLog_)
            loggedAudio_ = std::make_unique<LoggedAudioServices>(*audio_, *audio_, *soundLog_);
        services_.audioPlayers = audioPlayers();
    } else if (pluginName == "push_messaging_core") {
        services_.pushMessaging = &pushMessaging_;
    } else if (pluginName == "text_to_speech") {
        // Reads audio_ and loggedAudio_, so text_to_speech gets null unless audio_player was
        // registered before it.
        services_.speech = speech();
    } else if (pluginName == "url_launcher") {
        urlOpener_ = std::make_unique<DesktopUrlOpener>();
        services_.urlOpener = urlOpener_.get();
    } else if (pluginName == "window_manager") {
        windowManager_ = std::make_unique<QtWindowManager>(rootView_);
        services_.windowManager = windowManager_.get();
    }
}

AudioPlayerFactory* QtApplicationHost::audioPlayers()
{
    // LoggedAudioServices is handed out as both factories, so players and speech are logged alike.
    if (loggedAudio_)
        return loggedAudio_.get();
    return audio_.get();
}

TextToSpeechFactory* QtApplicationHost::speech()
{
    if (loggedAudio_)
        return loggedAudio_.get();
    return audio_.get();
}

}  // namespace tavrinex::host
