#pragma once

#include "core/util/routing/screen_context.h"
#include "core/util/session/constant.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/platform_services.h"
#include "platform/stack_navigator.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/fake_lesson_dialogs.h"
#include "support/fake_random_source.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/manual_clock.h"
#include "support/virtual_scheduler.h"

#include <QTemporaryDir>
#include <QWidget>

#include <vector>

namespace tavrinex::testing {

// A stored sub-task: what a lesson reads of it.
struct StoredSubTask {
    QString expectedInput;
    QString instruction;
    QString instructionAudio = QStringLiteral("null");
    QString infoSuccess;
    QString infoSuccessAudio = QStringLiteral("null");
    int startingCursorPos = 0;
    int expectedCursorPos = 0;
    // The id of its expected-input type (Constants::expectedInputTypeWithIdMap).
    QString expectedInputTypeId = QStringLiteral("null");
    // How many presses in a row the key asks for; empty: not said.
    QString keystrokesCount;
};

// A stored task with its sub-tasks, in order.
struct StoredTask {
    QString instruction;
    QString instructionAudio = QStringLiteral("null");
    std::vector<StoredSubTask> subTasks;
    bool reinforcementApplicable = false;
    QString preloadedText;
};

// The lesson services over the fakes, on virtual time, with a fresh session: this thread's
// lesson state at its start values, in-memory preferences, and an application support folder
// of its own whose database the repository reads (real SQLite).
class LessonFixture {
public:
    LessonFixture();
    ~LessonFixture();

    LessonFixture(const LessonFixture&) = delete;
    LessonFixture& operator=(const LessonFixture&) = delete;

    // Stores the course choice the content queries read.
    void chooseCourse(const QString& code);
    // Stores a sub-lesson's tasks under the chosen course; task and sub-task ids are made up.
    void storeTasks(const QString& subLessonId, const std::vector<StoredTask>& tasks);
    // The sub-lessons of the running lesson, the first one running.
    void runSubLessons(const QStringList& subLessonIds);

    // The speech engine made last, which alone receives completion reports.
    FakeTextToSpeech& newestSpeech() { return *speech.engines().back(); }
    // Every text spoken by any engine, in the order of the engines.
    QStringList spokenTexts() const;

private:
    QTemporaryDir folder_;
    int nextId_ = 1;

public:
    FakeStores stores;
    VirtualScheduler scheduler;
    ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    FakeKeyboard keyboard;
    FakeAudioPlayerFactory audioPlayers{scheduler};
    FakeTextToSpeechFactory speech;
    FakeLessonDialogs dialogs{scheduler};
    FakeRandomSource random;
    HomeRepository repository;
    QWidget root;
    StackNavigator navigator{root};
    PlatformServices platform{.scheduler = &scheduler, .clock = &clock, .keyboard = &keyboard,
                              .audioPlayers = &audioPlayers, .speech = &speech};
    FontColorThemeController theme;
    ScreenContext context{platform, navigator, theme};
    LessonServices services{scheduler, clock, keyboard, audioPlayers, speech, &repository, &navigator, dialogs, random};
};

}  // namespace tavrinex::testing
