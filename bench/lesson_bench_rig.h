// The rig of the lesson benchmarks: a stored Marathi course whose one sub-lesson asks for "क",
// that character's recording in the course's folder, and the lesson services over stand-ins
// that run every scheduled task as soon as it is looked at and note when the recording is
// handed to a player.
#pragma once

#include "core/database/table_record.h"
#include "core/util/content/content_file.h"
#include "core/util/dialogs/lesson_dialogs.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/home_services.h"
#include "platform/keyboard.h"
#include "platform/listener_list.h"
#include "platform/navigator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <optional>

namespace tavrinex::bench {

using Steady = std::chrono::steady_clock;

// These are 64 KiB of the same byte. They are written as the character's recording, and
// TimedPlayer recognises them only by their size.
inline const QByteArray recording(64 * 1024, 'k');

// Runs every task when drained, whatever its delay.
class ImmediateScheduler final : public Scheduler {
public:
    // The delay is ignored, so each task waits in order with the others until drain().
    TimerHandle runAfter(std::chrono::milliseconds, Task task) override { return add(std::move(task)); }
    TimerHandle runAfterNextFrame(Task task) override { return add(std::move(task)); }
    void post(Task task) override { add(std::move(task)); }

    // Each task is moved out and popped before it runs, so a task that schedules another only
    // appends to the queue. The new task then runs in this same drain, and the loop ends only when
    // nothing is left.
    void drain()
    {
        while (!tasks_.empty()) {
            auto [state, task] = std::move(tasks_.front());
            tasks_.pop_front();
            runUnlessCancelled(*state, task);
        }
    }

private:
    // The returned handle shares its state with the queued entry, and that state is handed to
    // runUnlessCancelled along with the task.
    TimerHandle add(Task task)
    {
        auto state = std::make_shared<ScheduledTaskState>();
        tasks_.emplace_back(state, std::move(task));
        return TimerHandle(state);
    }

    std::deque<std::pair<std::shared_ptr<ScheduledTaskState>, Task>> tasks_;
};

// Moves on by hand, so two answers are never taken for a double press.
class SteppedClock final : public Clock {
public:
    // Time changes only through advance().
    WallTime now() const override { return now_; }
    SteadyTime steadyNow() const override
    {
        // Steady time is the wall time's count since the epoch, so advance(500 ms) moves both
        // clocks by the same 500 ms.
        return SteadyTime(std::chrono::duration_cast<SteadyTime::duration>(now_.time_since_epoch()));
    }
    void advance(std::chrono::milliseconds by) { now_ += by; }

private:
    // The clock starts at 1,700,000,000 seconds after the epoch.
    WallTime now_ = WallTime(std::chrono::seconds(1'700'000'000));
};

// Notes when the recording is handed over.
class TimedPlayer final : public AudioPlayer {
public:
    // This is a reference to the factory's field, so the factory must outlive every player it
    // makes. All the players share that field, so the last hand-over wins.
    explicit TimedPlayer(std::optional<Steady::time_point>& playedAt) : playedAt_(playedAt) {}

    // Only a byte array of the recording's size is stamped, but every play reports playing, and
    // the PlaybackStarted callback is never called.
    void play(QByteArray bytes, PlaybackStarted) override
    {
        if (bytes.size() == recording.size())
            playedAt_ = Steady::now();
        report(PlayerState::playing);
    }
    void playAsset(const QString&, PlaybackStarted) override { report(PlayerState::playing); }
    void stop() override { report(PlayerState::stopped); }
    void resume(PlaybackStarted) override { report(PlayerState::playing); }
    void release() override { report(PlayerState::released); }
    PlayerState state() const override { return state_; }
    void setPlayerState(PlayerState state) override { report(state); }
    Subscription onPlayerStateChanged(std::function<void(PlayerState)> listener) override
    {
        return listeners_.add(std::move(listener));
    }

private:
    // The state is stored before listeners are told, so a listener that asks state() already sees
    // the new value.
    void report(PlayerState state)
    {
        state_ = state;
        listeners_.notify(state);
    }

    std::optional<Steady::time_point>& playedAt_;
    PlayerState state_ = PlayerState::stopped;
    ListenerList<PlayerState> listeners_;
};

class TimedPlayers final : public AudioPlayerFactory {
public:
    std::shared_ptr<AudioPlayer> createPlayer() override { return std::make_shared<TimedPlayer>(playedAt); }
    // This stays empty until a matching play, and after that it stays set until someone resets it.
    std::optional<Steady::time_point> playedAt;
};

// One object serves as both the factory and a speech; each createSpeech gives a separate silent
// instance.
class SilentSpeech final : public TextToSpeech, public TextToSpeechFactory {
public:
    void setLanguage(const QString&) override {}
    void setSpeechRate(double) override {}
    void setPitch(double) override {}
    void setVolume(double) override {}
    void speak(const QString&) override {}
    void stop() override {}
    void setCompletionHandler(std::function<void()>) override {}
    void setErrorHandler(std::function<void(const AppError&)>) override {}
    std::shared_ptr<TextToSpeech> createSpeech() override { return std::make_shared<SilentSpeech>(); }
};

class NoKeyboard final : public Keyboard {};

// The callbacks are dropped without being called, so a flow that waits on a dialog's answer does
// not go on.
class NoDialogs final : public LessonDialogs {
public:
    void showRightWrong(const QString&, std::shared_ptr<AudioPlayer>, std::optional<bool>, std::function<void()>) override {}
    void showAlert(const QString&, bool, std::function<void()>) override {}

protected:
    void openTooManyAttempts(std::function<void(bool)>) override {}
};

// The navigator reports no routes, a depth of 0 and no top widget.
class NoNavigator final : public Navigator {
public:
    void push(Route) override {}
    void pushForResult(Route, ResultCallback) override {}
    void pushReplacement(Route) override {}
    void pushAsOnlyRoute(Route) override {}
    void pop(const QVariant&) override {}
    void popUntil(const QString&) override {}
    int depth() const override { return 0; }
    QStringList routeNames() const override { return {}; }
    QWidget* topWidget() const override { return nullptr; }
};

template <typename Companion>
Companion courseRecord()
{
    Companion record;
    forEachField(record, [](const ColumnDef&, auto& value) {
        using T = std::remove_cvref_t<decltype(*value.value())>;
        value = T{};
    });
    record.courseLanguageId = QStringLiteral("MR");
    return record;
}

// A stored Marathi course whose one sub-lesson asks for "क", and that character's recording.
struct LessonRig {
    LessonRig()
    {
        // This is set first, before the storage and the character path below are used.
        qputenv("TAVRINEX_SUPPORT_DIR", folder.path().toUtf8());
        LocalSfStorage().changeCourseLanguage(QStringLiteral("MR"));
        HomeRemoteDatasource& database = HomeRemoteDatasource::instance();
        auto task = courseRecord<TaskTableCompanion>();
        task.serverId = QStringLiteral("T1");
        task.subLessonId = QStringLiteral("S1");
        database.taskTable().insert(task);
        auto subTask = courseRecord<SubTaskTableCompanion>();
        subTask.serverId = QStringLiteral("ST1");
        subTask.taskId = QStringLiteral("T1");
        subTask.expectedInput = QStringLiteral("क");
        database.subTaskTable().insert(subTask);

        Constants::subLessonList = {{.serverId = QStringLiteral("S1")}};
        // The character maps "k" to "क" and names ka.mp3, the file written below.
        OtherMasterCharactersTableData character{};
        character.englishCharacter = QStringLiteral("k");
        character.translatedCharacter = QStringLiteral("क");
        character.translatedAudio = QStringLiteral("ka.mp3");
        Constants::otherMasterCharactersTableData = {character};
        const QString characters = toFileSystemPath(Constants::getCharacterAudioFilePath());
        QDir().mkpath(characters);
        QFile file(QDir(characters).filePath(QStringLiteral("ka.mp3")));
        // A failed open or a short write stops the program, since the benchmarks have no way to
        // report an error here.
        if (!file.open(QIODevice::WriteOnly) || file.write(recording) != recording.size())
            std::abort();
    }

    // As the first member, the folder is destroyed last, after every service that may still use
    // its files.
    QTemporaryDir folder;
    ImmediateScheduler scheduler;
    SteppedClock clock;
    NoKeyboard keyboard;
    TimedPlayers players;
    SilentSpeech speech;
    NoDialogs dialogs;
    SystemRandomSource random;
    // Members start in declaration order, so the scheduler, clock and others are already
    // constructed when these later members take references or pointers to them.
    HomeRepository repository{HomeRemoteDatasource::instance(), scheduler};
    NoNavigator navigator;
    PlatformServices platform{.scheduler = &scheduler, .clock = &clock, .keyboard = &keyboard,
                              .audioPlayers = &players, .speech = &speech};
    FontColorThemeController theme;
    ScreenContext context{platform, navigator, theme};
    LessonServices services{scheduler, clock, keyboard, players, speech, &repository, &navigator, dialogs, random};
};

// The one rig of the program, with the application and home's services it needs.
inline LessonRig& lessonRig()
{
    // The count must outlive the application that keeps it, so it is static, and argv ends in a
    // null pointer.
    static int argc = 1;
    static char name[] = "lesson_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // The static initializer runs registerHomeServices exactly once, after the application exists.
    static const bool registered = [] {
        registerHomeServices();
        return true;
    }();
    (void)registered;
    // The rig is constructed last, so function-local statics destroy it before the application.
    static LessonRig made;
    return made;
}

}  // namespace tavrinex::bench
