#pragma once

#include "core/database/tables/othermaster_games_table.h"
#include "core/util/enums/enumerations.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_list/lesson_name_speech.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"
#include "home/presentation/view_state/fetch_data_from_server_state.h"
#include "home/presentation/view_state/lesson_list_busy_states.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"
#include "platform/observable.h"

#include <chrono>
#include <memory>

namespace tavrinex {

class HomeRepositoryBase;

// The games-only or tests-only list opened over a lesson (F10, F11). It reads the course's game
// or test lessons, says the focused row's name, and starts a lesson or game over itself; a double
// F4 closes it with "exitfromgtlist" so the lesson below resumes. Its key handler comes a second
// after each build of the screen, so a key still held from the lesson is not taken for its own.
class GameAndTestTypeLessonListController {
public:
    static constexpr std::chrono::seconds keyHandlerDelay{1};
    // From the More Options button's focus to its name, in two halves.
    static constexpr std::chrono::milliseconds moreOptionsHalfDelay{500};
    static constexpr std::chrono::seconds moreOptionsSilence{2};
    // What the list shows, and says, when it cannot read its lessons or has none.
    static inline const QString failureText = QStringLiteral("Something went wrong");
    static inline const QString noLessonsText = QStringLiteral("Lesson List is null");

    GameAndTestTypeLessonListController(ScreenContext& context, HomeRepositoryBase& repository,
                                        LessonListCategory category);
    ~GameAndTestTypeLessonListController();

    GameAndTestTypeLessonListController(const GameAndTestTypeLessonListController&) = delete;
    GameAndTestTypeLessonListController& operator=(const GameAndTestTypeLessonListController&) = delete;

    Observable<FetchDataFromServerState> fetchDataFromServerState{FetchDataFromServerState::emptyRecord()};
    Observable<FetchSubLessonListState> fetchSubLessonListState;

    LessonListCategory listCategory() const { return category_; }

    // Reads the lessons of the list's category.
    void init();
    // The screen has been built (again): its key handler is added a second later.
    void screenBuilt();
    void removeKeyboardListener();
    bool keyboardHandlerAdded() const { return keyboardHandlerAdded_; }

    // Row index gained the focus: its name, recorded or spoken.
    void playLessonNameAudio(int index);
    // The More Options button gained the focus: its name a second later.
    void moreOptionsFocused();
    void onPopupMenuItemSelected(const QString& item);
    void onLessonTapped(int index);
    void disposeAudios();

private:
    void speakMoreOptionsButton();
    void onKeyPressedByUser(const KeyEvent& event);
    void startGame(const LessonTableData& lesson, const std::vector<OtherMasterGamesTableData>& games);
    void startLesson(const LessonTableData& lesson, const QString& lessonId);
    bool onTappingLesson(const QString& courseLanguage, const QString& lessonId);
    void stopSpeaking();
    // The lesson's place in the course, for the progress it saves; unchanged when it has none.
    static void setActiveLessonIndex(const QString& lessonId);
    static void setLessonTitle(const LessonTableData& lesson);

    ScreenContext& context_;
    HomeRepositoryBase& repository_;
    LessonListCategory category_;
    std::shared_ptr<AudioPlayer> playLessonNamePlayer_;
    std::shared_ptr<TextToSpeech> speechEngine_;
    LessonNameSpeech lessonNameSpeech_;
    TapTracker taps_;
    bool ignoreKeyUpUntilKeyDown_ = false;
    bool moreOptionsSpeechAllowed_ = true;
    Subscription keyHandler_;
    bool keyboardHandlerAdded_ = false;
    TimerHandle keyHandlerTimer_;
    TimerHandle moreOptionsTimer_;
    TimerHandle moreOptionsSilenceTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
