#pragma once

#include "core/database/tables/lesson_table.h"
#include "core/database/tables/othermaster_games_table.h"
#include "core/database/tables/user_progress_table.h"
#include "core/util/enums/enumerations.h"
#include "core/util/http/dio_handler.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/entity/lesson_model_base_entity.h"
#include "home/presentation/logic/lesson_list/course_language_chooser.h"
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"
#include "home/presentation/logic/lesson_list/lesson_list_focus.h"
#include "home/presentation/logic/lesson_list/lesson_name_speech.h"
#include "home/presentation/logic/lesson_list/offline_content_import.h"
#include "home/presentation/logic/parent_controllers/user_data_update_controller.h"
#include "home/presentation/view_state/lesson_list_busy_states.h"
#include "platform/audio_player.h"
#include "platform/clock.h"
#include "platform/file_downloader.h"
#include "platform/file_picker.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"
#include "platform/navigator.h"
#include "platform/observable.h"
#include "platform/scheduler.h"
#include "platform/text_to_speech.h"
#include "platform/url_opener.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavrinex {

// The screens and dialogs the lesson list opens. Those that answer pop with their answer.
struct LessonListRoutes {
    std::function<Route()> notificationList;
    // Pops with the chosen item's text; without a value when closed otherwise.
    std::function<Route()> moreOptions;
    // Where a learner goes who is not signed in (again).
    std::function<Route()> login;
    // The sub-lesson welcome screen that starts a lesson, and a game's page.
    std::function<Route()> welcomeScreen;
    std::function<Route(const OtherMasterGamesTableData& game, GameType type)> gamePage;
    // "Please complete the previous test to continue.": "Not Now" pops it; "OKAY" runs onOkay
    // and leaves it beneath what that opens.
    std::function<Route(std::function<void()> onOkay)> lockedLessonDialog;
    // "No lessons available.": pops with true on "OKAY".
    std::function<Route()> noLessonsDialog;
    // A chosen course that did not arrive: says so, and "OKAY" pops it.
    std::function<Route()> courseNotDownloadedDialog;
    // A course whose refresh did not end, shown as stored: says nothing is lost, "OKAY" pops it.
    std::function<Route()> storedCourseKeptDialog;
    // "Are you sure, you want to logout": pops with "Yes" or "No".
    std::function<Route()> logoutConfirmation;
    // The side screens of the menu; each is waited for until it closes.
    std::function<Route()> editProfile;
    std::function<Route()> contactDovrel;
    std::function<Route()> yourProgress;
    std::function<Route()> dubiousKeysDialog;
    // Opens the display-theme dialog over the list.
    std::function<void()> openThemeDialog;
};

// The signed-in learner's home screen's work: loads the course (through its content sync), keeps
// the lessons shown and the current lesson, the search, the header's names, and speaks the name
// of the row that gains the focus. The screen renders what it publishes and hands it the
// learner's keys; it moves the focus and the scroll position where the controller asks.
class LessonListController {
public:
    struct Services {
        Scheduler& scheduler;
        const Clock& clock;
        AudioPlayerFactory& audioPlayers;
        TextToSpeechFactory& speech;
        FileDownloader& downloader;
        // Where the learner picks an offline content package.
        FilePicker& filePicker;
        Navigator& navigator;
        CourseLanguageChooser& courseLanguageChooser;
        // "delete account" opens the web site in the learner's browser.
        UrlOpener& urlOpener;
        // Whether the lesson list is the top screen, with no screen or dialog over it.
        std::function<bool()> isTopScreen;
        // The signed-in learner's record; each change of it shows the stored name again.
        UserDataUpdateController& userRecord;
    };

    // Follows the learner's record; starts init once the screen is built.
    LessonListController(Services services, LessonListRoutes routes);
    // Stops and releases the player and the speech engine; nothing it started runs afterwards.
    ~LessonListController();

    LessonListController(const LessonListController&) = delete;
    LessonListController& operator=(const LessonListController&) = delete;

    // The load state (fetchDataFromServerState) and the progress of its long stages.
    LessonListContentSync& contentSync() { return contentSync_; }

    // The course's display name and the learner's name, shown in the header.
    Observable<QString> courseLanguageName;
    Observable<QString> userName;
    // The lessons shown.
    Observable<std::vector<LessonBaseEntity>> lessonList;
    // The search field's text. Setting it searches nothing; filterList does.
    Observable<QString> searchText;
    // The current lesson's row in lessonList; -1 when it is not shown.
    int currentLessonIndex = 0;
    // While true (a menu action runs) a row that gains the focus says nothing.
    bool speakingSuppressed = false;
    // The list shows all lessons rather than the practice lessons only.
    bool showingAllLessons = true;

    Observable<FetchSubLessonListState> fetchSubLessonListState;
    Observable<FetchCurrentSublessonProgressState> fetchCurrentSublessonProgressState;
    Observable<UserLessonProgressStatusListState> userLessonProgressStatusListState;
    Observable<LogoutUserState> logoutUserState;

    [[nodiscard]] Subscription onFocusRequest(std::function<void(LessonListFocus)> listener)
    {
        return focusRequests_.add(std::move(listener));
    }
    // The row the list is to scroll to (0 for any row before the first).
    [[nodiscard]] Subscription onScrollRequest(std::function<void(int row)> listener)
    {
        return scrollRequests_.add(std::move(listener));
    }

    // Asks the learner's record to reload, sets up speech and player, reads the learner's name
    // and the course, and loads the course; with no course stored the learner chooses one first.
    void init();
    // After the course's last lesson or a test summary: the current lesson again, once.
    void refreshData(std::function<void()> done);
    // The screen is shown again (or first): refreshData, then all lessons back after a search,
    // and the learner's name read again.
    void onScreenShown();

    // Shows the lessons whose number is the text, or all for an empty text.
    void filterList(const QString& text);
    // Lessons, locks and the current lesson anew; the current row is scrolled to and focused.
    void onNavigatingToSubLesson(bool afterNewContent, std::function<void()> done);
    void jumpAndFocusToFirstItemInLessonList();
    void playLessonNameAudio(int index, const QString& text, const QString& nameAudio);

    // The lessons of the rows as the list shows them, with their lock marks; the course's rows
    // when none are given.
    std::vector<LessonBaseEntity> updateLessonListBeforeDisplayForLockedLessons();
    std::vector<LessonBaseEntity> updateLessonListBeforeDisplayForLockedLessons(const std::vector<LessonTableData>& rows);
    // The course's rows as they were when the list was asked for, shared by the steps that follow
    // rather than copied into each (a course has thousands).
    using RowsSnapshot = std::shared_ptr<const std::vector<LessonTableData>>;
    void preloadData(RowsSnapshot rows, std::function<void()> done);
    void reloadDataAfterChangeLanguage(RowsSnapshot rows, std::function<void()> done);
    // Lesson id and sub-lesson id of the newest progress row of the course; none without one.
    std::optional<std::pair<qint64, qint64>> getCurrentUserProgressFromLocaldb();
    // Stores the server's current progress records; `done` whatever the server answers.
    void getCurrentUserProgressFromServer(std::function<void()> done);
    // Replaces the local progress by the server's whole list (only once the list has arrived).
    void fetchUserProgressStatusListFromServer(std::function<void()> done);

    // The tap check: the lesson at this position of the loaded lessons opens, or the learner is
    // asked to pass the test before it first.
    void checkLessonIsLocked(int index);
    void showDialogForLessonLocked(int testPosition);
    // Starts the lesson at this position of the loaded lessons.
    void onLessonTapped(int index);
    // Reads the lesson's sub-lessons and where it resumes into the session state; `opened`
    // gets false when the lesson cannot be started.
    void onTappingLesson(const QString& courseLanguage, const QString& lessonId, std::function<void(bool)> opened);

    // One item of the More Options menu, or a hidden command of the list's keys.
    void onPopupMenuItemSelected(const QString& itemText);
    void logoutFromServer(std::function<void()> done = {});

    // The learner's doings on the screen.
    void onSearchTextEdited(const QString& text);
    void onLessonRowFocused(int row);
    void onLessonRowActivated(int row);
    void onListTab();
    void onListReverseTab();
    void onSearchTab();
    void onSearchDown();
    void onNotificationsFocused();
    void openNotificationScreen();
    void openMoreOptions();
    // A key pressed on the list that stands for a command of the menu's hidden items.
    void onHiddenCommandKey(int key, Qt::KeyboardModifiers modifiers);
    // Escape or F4 leave a download under way as its failure does; true when the key was used so.
    bool onDownloadLeaveKey(int key, Qt::KeyboardModifiers modifiers);
    // The hidden command "sync data offline": the course loaded from an offline content package.
    void syncDataOffline();
    // "Try Again" after a package that could not be read: the stored course loads again.
    void tryAgain();

private:
    void loadCourse();
    void chooseFirstCourse();
    // False (and the learner sent to the login screen) when no signed-in user is stored.
    bool readUserName();
    // The stored learner's name, when one can be read; kept otherwise.
    void showStoredUserName();
    void leaveForLogin();
    void requestFocus(LessonListFocus target);
    void stopSpeaking();
    // Pushes the route and runs `closed` once it is gone.
    void pushAndWait(Route route, std::function<void()> closed);
    void switchPracticeAndAllLessons(std::function<void()> done);
    // The chosen course did not arrive: the stored course's name, and the learner is told.
    void tellCourseChangeFailed(std::function<void()> told);
    // A course whose refresh did not end is shown as stored: the learner is told nothing is lost.
    void tellStoredCourseKept(std::function<void()> told);
    void showAllLessonsAfterNoPractice(const QString& courseLanguage);
    void confirmLogout(std::function<void()> done);
    void storeServerProgress(const std::vector<UserProgressTableCompanion>& rows);
    void openTappedLesson(int index, const std::vector<LessonTableData>& lessons);
    void openGame(int index, const LessonTableData& lesson, const std::vector<OtherMasterGamesTableData>& games);

    Services services_;
    LessonListRoutes routes_;
    HomeRepository repository_;
    std::shared_ptr<TextToSpeech> speechEngine_;
    std::shared_ptr<AudioPlayer> playLessonNamePlayer_;
    LessonListContentSync contentSync_;
    OfflineContentImport offlineImport_;
    LessonNameSpeech lessonNameSpeech_;
    ListenerList<LessonListFocus> focusRequests_;
    ListenerList<int> scrollRequests_;
    TimerHandle focusTimer_;
    TimerHandle nextFrame_;
    LifetimeGuard guard_;
    Subscription userRecordChanges_;
};

}  // namespace tavrinex
