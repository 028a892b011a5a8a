#pragma once

#include "platform/qt_scheduler.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_audio_player.h"

#include <QTest>

#include <chrono>

namespace tavrinex::testing {

// The real audio stack on the Qt event loop (tests run it on SDL's "dummy" driver).
struct RealAudio {
    QtScheduler scheduler;
    SdlAudioOutput output{scheduler};
    SdlAudioPlayerFactory players{output};
};

// Runs the event loop until `done` holds; false after the time limit.
template <typename Condition>
bool waitFor(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    return QTest::qWaitFor(done, static_cast<int>(limit.count()));
}

// Runs the event loop for a while, for checks that something does not happen.
inline void runEventsFor(std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); }

}  // namespace tavrinex::testing
