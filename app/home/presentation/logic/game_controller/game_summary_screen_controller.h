#pragma once

#include "core/util/routing/game_summary_arguments.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/game_controller/game_summary_audio.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"
#include "platform/observable.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavrinex {

class ShortcutKeyImplementation;
struct LessonServices;

enum class GameSummaryLoad { loading, failed, loaded };

// Ends a game: grades the engine's score, announces the grade, the side sound and the
// encouragement, and leads on with Enter (the next lesson after a good or average grade, the same
// game again after a bad one). It stores no progress.
class GameSummaryScreenController {
public:
    GameSummaryScreenController(LessonServices& services, ScreenContext& context, GameSummaryArguments arguments,
                                ContentFileReader read = courseContentReader());
    ~GameSummaryScreenController();

    GameSummaryScreenController(const GameSummaryScreenController&) = delete;
    GameSummaryScreenController& operator=(const GameSummaryScreenController&) = delete;

    // Adds the key handler (once).
    void init();
    // Grades the score once; later calls change nothing.
    void loadSummary();
    void playAudios() { audio_.playAudios(); }
    void playTestScoreAudio(bool playSideAfter) { audio_.playTestScoreAudio(playSideAfter); }
    void playSideAudio() { audio_.playSideAudio(); }
    void playMessageAudio() { audio_.playMessageAudio(); }
    void stopAudios() { audio_.stopAudios(); }
    void disposeAudioObjects() { audio_.disposeAudioObjects(); }

    void onKey(const KeyEvent& event);
    // The same game again, with a new engine and so a new, empty score.
    void repeatGame();
    void onResumeAfterGettingFocusAgain();
    // Nothing runs, sounds or listens afterwards.
    void dispose();

    // Set by the screen: adds the key handler again after a list over the summary closed.
    std::function<void()> startKeyboardListener;

    Observable<GameSummaryLoad> load{GameSummaryLoad::loading};
    const ScoreModel& scoreModel() const { return arguments_.scoreModel; }
    const QString& testScoreString() const { return testScoreString_; }

private:
    void addKeyHandler();
    void stopKeyboardListener();
    void onEnter();
    void runShortcut(const QString& keyCode);

    LessonServices& services_;
    ScreenContext& context_;
    GameSummaryArguments arguments_;
    GameSummaryAudio audio_;
    TapTracker taps_;
    QString testScoreString_;
    bool ignoreKeyUpUntilKeyDown_ = false;
    bool keyHandlerAdded_ = false;
    Subscription keyHandler_;
    std::unique_ptr<ShortcutKeyImplementation> shortcut_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
