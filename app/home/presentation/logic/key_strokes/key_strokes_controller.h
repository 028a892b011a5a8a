#pragma once

#include "core/database/tables/othermaster_keystrokes_table.h"
#include "core/util/routing/lesson_screens.h"
#include "home/domain/repo/home_repository_base.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/completion_actions.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"
#include "home/presentation/view_state/key_strokes_view_state.h"
#include "platform/audio_player.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"
#include "platform/navigator.h"
#include "platform/observable.h"
#include "platform/text_to_speech.h"

#include <functional>
#include <memory>
#include <vector>

namespace tavrinex {

class Keyboard;

// The help keys: the course's key-stroke rows ("instruction" rows first), each row that takes
// the focus saying its key and then its description (recorded, else spoken). Its key handler
// listens from the start; F4 released twice within 199 ms leaves: the handler goes, the players
// are released, the caller's return step runs and the screen is popped.
class KeyStrokesController {
public:
    struct Services {
        Scheduler& scheduler;
        const Clock& clock;
        Keyboard& keyboard;
        AudioPlayerFactory& audioPlayers;
        TextToSpeechFactory& speech;
        HomeRepositoryBase& repository;
        Navigator& navigator;
    };
    static constexpr std::chrono::milliseconds doubleTapWindow{200};

    KeyStrokesController(Services services, std::function<void()> onExit);
    ~KeyStrokesController();

    KeyStrokesController(const KeyStrokesController&) = delete;
    KeyStrokesController& operator=(const KeyStrokesController&) = delete;

    Observable<KeyStrokesViewState> viewState;
    // The rows in display order.
    const std::vector<OtherMasterKeyStrokesTableData>& keyStrokesList() const { return keyStrokesList_; }
    // The screen moves the focus to the first row when asked, 500 ms after the list is shown.
    void setFirstRowFocus(std::function<void()> focusFirstRow) { focusFirstRow_ = std::move(focusFirstRow); }

    // The row at index (from 0) took the focus.
    void speakCurrentInstruction(std::size_t index);

    void dispose();

private:
    void fetchKeyStrokesData();
    void playKeySound(std::size_t index);
    void playDescriptionSound(std::size_t index);
    void playOrSpeak(LessonPlayer role, const QString& folder, const QString& fileName,
                     const QString& text);
    void onKeyPressedByUser(const KeyEvent& event);
    void exitFromCurrentPage();
    void disposeAudioObjects();
    void stopSpeech();

    Services services_;
    std::function<void()> onExit_;
    std::vector<OtherMasterKeyStrokesTableData> keyStrokesList_;
    std::function<void()> focusFirstRow_;
    TapTracker tapTracker_;
    LessonPlayers players_;
    std::shared_ptr<TextToSpeech> tts_;
    CompletionActions completions_;
    Subscription keyHandler_;
    bool leaving_ = false;
    TimerHandle focusTimer_;
    LifetimeGuard guard_;
};

// The course's folder of the key names ("keys") or of the descriptions ("descriptions"); empty
// without a known stored course.
QString keyStrokesAudioFolder(const QString& kind);

}  // namespace tavrinex
