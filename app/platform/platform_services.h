#pragma once

namespace tavrinex {

class AudioPlayerFactory;
class Clock;
class FileDownloader;
class FilePicker;
class Keyboard;
class PackageInfo;
class PushMessaging;
class Scheduler;
class ScreenWakeLock;
class TextToSpeechFactory;
class UrlOpener;
class WindowManager;

// The platform services the host hands the application when it starts it. The host creates
// them in its plugin registration order and releases them after the application.
struct PlatformServices {
    Scheduler* scheduler = nullptr;
    Clock* clock = nullptr;
    FileDownloader* fileDownloader = nullptr;
    FilePicker* filePicker = nullptr;
    Keyboard* keyboard = nullptr;
    AudioPlayerFactory* audioPlayers = nullptr;
    TextToSpeechFactory* speech = nullptr;
    PushMessaging* pushMessaging = nullptr;
    WindowManager* windowManager = nullptr;
    ScreenWakeLock* screenWakeLock = nullptr;
    UrlOpener* urlOpener = nullptr;
    PackageInfo* packageInfo = nullptr;
};

// The services' clock, or the system clock where the host gave none.
const Clock& clockOf(const PlatformServices& services);

}  // namespace tavrinex
