#pragma once

#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "platform/stack_navigator.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/fake_lesson_dialogs.h"
#include "support/fake_random_source.h"
#include "support/fake_text_to_speech.h"
#include "support/manual_clock.h"
#include "support/virtual_scheduler.h"

#include <QWidget>

namespace tavrinex::testing {

// The lesson services over the fakes, on virtual time, with this thread's lesson session put
// back to its start values. No repository: a test that reads content sets `services.repository`.
struct LessonFixture {
    LessonFixture() { Constants::resetLessonSession(); }
    ~LessonFixture() { Constants::resetLessonSession(); }

    VirtualScheduler scheduler;
    ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    FakeKeyboard keyboard;
    FakeAudioPlayerFactory audioPlayers{scheduler};
    FakeTextToSpeechFactory speech;
    FakeLessonDialogs dialogs{scheduler};
    FakeRandomSource random;
    QWidget root;
    StackNavigator navigator{root};
    LessonServices services{scheduler, clock, keyboard, audioPlayers, speech, nullptr, &navigator, dialogs, random};

    // The speech engine made last, which alone receives completion reports.
    FakeTextToSpeech& newestSpeech() { return *speech.engines().back(); }
};

}  // namespace tavrinex::testing
