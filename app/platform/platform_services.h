#pragma once

namespace tavrinex {

class Clock;
class Keyboard;
class PushMessaging;
class Scheduler;

// The platform services the host hands the application when it starts it. The host creates
// them in its plugin registration order and releases them after the application.
struct PlatformServices {
    Scheduler* scheduler = nullptr;
    Clock* clock = nullptr;
    Keyboard* keyboard = nullptr;
    PushMessaging* pushMessaging = nullptr;
};

}  // namespace tavrinex
