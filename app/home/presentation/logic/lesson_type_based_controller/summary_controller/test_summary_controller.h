#pragma once

#include "core/util/configuration/configuration_settings.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/downloader.h"
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_score.h"
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_summary_audio.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/test_summary_view_state.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"
#include "platform/observable.h"
#include "platform/scheduler.h"

#include <functional>
#include <memory>
#include <optional>

namespace tavrinex {

class ShortcutKeyImplementation;
class TestSummaryDialogs;
struct LessonServices;

// What the summary works with. The lesson services give its repository (configuration read,
// certificate call), keyboard, players, speech and time; the screen context is handed to onNext
// and the shortcut keys.
struct TestSummaryServices {
    LessonServices& lesson;
    ScreenContext& screen;
    TestSummaryDialogs& dialogs;
    Downloader downloader;
    ContentFileReader readFile = courseContentReader();
};

// Ends a test lesson: rates it from the session's marks, records a passed lesson as completed,
// announces the result and leads on with Enter (the next lesson, the certificate offer after the
// course's first and master tests, or the lesson again after a bad rating).
class TestSummaryController {
public:
    using NextStep = std::function<void(ScreenContext&)>;
    using RetryStep = std::function<void()>;

    static constexpr std::chrono::milliseconds dialogDelay{200};

    TestSummaryController(TestSummaryServices services, NextStep onNext, RetryStep onRetry, double accuracy,
                          double speed);
    ~TestSummaryController();

    TestSummaryController(const TestSummaryController&) = delete;
    TestSummaryController& operator=(const TestSummaryController&) = delete;

    Observable<TestSummaryViewState> view;
    Observable<FetchConfigState> configReadState{FetchConfigState{false}};

    double scoreRating() const { return scoreRating_; }
    TestGrade grade() const { return grade_; }

    // The screen's key handler: added once the screen is built, removed by Enter and the
    // shortcut keys, added again when the summary gets the focus back.
    void startKeyboardListener();
    void stopKeyboardListener();
    void onKeyPressedByUser(const KeyEvent& event);

    void disposeAudioObject();
    void stopCurrentPlayingAudio();
    void onResumeAfterGettingFocusAgain();
    // Nothing runs, sounds or listens afterwards.
    void dispose();

private:
    enum class TestKind { none, first, master };

    void init();
    void chooseSounds();
    void fetchConfigFromLocalDb();
    TestKind testKind() const;
    void saveThenShow();
    void showAndPlay();
    void onEnter();
    void showDialogForLessonLocked();
    void callDialogToDownloadCertificate(bool master);
    void fetchCertificateFromServer(bool master);
    void openPdf(const QString& url);
    void runShortcut(const QString& keyCode);
    void next();

    TestSummaryServices services_;
    NextStep onNext_;
    RetryStep onRetry_;
    double accuracy_;
    double speed_;
    double scoreRating_;
    TestGrade grade_;
    TestSummarySounds sounds_;
    TestSummaryAudio audio_;
    // Unset until the configuration read has found them, so no lesson is taken for a test early.
    TestLessonNumbers testNumbers_;
    TapTracker taps_;
    bool ignoreKeyUpUntilKeyDown_ = false;
    bool certificateDialogRequested_ = false;
    bool keyboardListenerGiven_ = false;
    bool keyboardHandlerAdded_ = false;
    Subscription keyHandler_;
    std::unique_ptr<ShortcutKeyImplementation> shortcut_;
    TimerHandle dialogTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
