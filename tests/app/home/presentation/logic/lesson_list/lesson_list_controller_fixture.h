/*
 * Provides a gtest fixture that builds a LessonListController over the database prepared by
 * DatabaseTest, a virtual scheduler, fake audio, speech, download, file-picker and URL services,
 * and a real StackNavigator whose base page stands for the lesson list. Every route the controller
 * can open is a factory producing a QLabel whose object name is the screen's name, so tests read
 * what opened through topScreen. Tests store a course first and then call open or
 * openStoredCourse, which constructs the controller, records its focus and scroll requests and
 * settles pending work. TearDown destroys the controller before the lesson session and the
 * database are reset.
 */
#pragma once

#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"
#include "support/fake_file_downloader.h"
#include "support/fake_file_picker.h"
#include "platform/stack_navigator.h"
#include "support/database_test.h"
#include "support/fake_audio_player.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/stored_lesson_course.h"
#include "support/event_loop_wait.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"
#include "support/fake_window_services.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace tavrinex::testing {

// The lesson list's controller over a real database file, the fake players and a real stack
// navigator; the screens and dialogs it opens are labels named after them.

// The learner answering the course-language dialog.
class LearnerChoosingACourse final : public CourseLanguageChooser {
public:
    // Records whether the dialog came up in its first-run form and keeps the callback, so a test
    // answers later through chooseCourse.
    void choose(bool isFirstSelection, Chosen chosen) override
    {
        firstRunForms.push_back(isFirstSelection);
        answer = std::move(chosen);
    }

    // What OK stores (the first-run form stores the code, the menu form leaves it to the list),
    // then the dialog's result.
    void chooseCourse(const QString& code)
    {
        // An empty code stands for cancel and stores nothing; chooseCourse must only follow a
        // choose call, since firstRunForms.back() needs at least one element.
        if (!code.isEmpty() && firstRunForms.back())
            LocalSfStorage().changeCourseLanguage(code);
        // The callback gets the code even when it is empty, so the controller also sees a
        // cancelled choice.
        answer(code);
    }

    std::vector<bool> firstRunForms;
    Chosen answer;
};

// The lambda keeps only the pointer, so name must outlive the route; every caller here passes a
// string literal.
inline Route page(const char* name)
{
    return Route::page(QString(), [name] {
        auto label = std::make_unique<QLabel>(name);
        label->setObjectName(name);
        return label;
    });
}

class LessonListControllerTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Clears the shared server and the lesson session globals left by earlier tests, then
        // pushes an unnamed base page so the navigator's depth is 1 before the controller opens
        // anything; tests compare depth against that 1.
        sharedTestServer().reset();
        Constants::resetLessonSession();
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
    }
    void TearDown() override
    {
        // The controller goes first, while the session and the database it was built over still
        // exist.
        controller.reset();
        Constants::resetLessonSession();
        DatabaseTest::TearDown();
    }

    void open()
    {
        // Each call replaces any earlier controller; archiveDownloader is dereferenced here, so a
        // test that swaps it must do so before open, and the listOnTop lambda reads the fixture's
        // flag on every call.
        controller = std::make_unique<LessonListController>(
            LessonListController::Services{scheduler, clock, players, speech, *archiveDownloader, filePicker, navigator,
                                           learner, urlOpener, [this] { return listOnTop; }, userRecord},
            routes());
        // Each request is appended, so tests compare the full order of focus targets and scrolled
        // rows.
        focusRequests = controller->onFocusRequest([this](LessonListFocus target) { focusTargets.push_back(target); });
        scrollRequests = controller->onScrollRequest([this](int row) { scrolledTo.push_back(row); });
        settle();
    }
    void openStoredCourse(int lessons = 10)
    {
        // Signs in, picks the course and stores the lessons before open, so the controller finds a
        // stored course when it starts; the default is ten lessons.
        StoredLessonCourse::signIn();
        StoredLessonCourse::chooseCourse();
        StoredLessonCourse::storeLessons(lessons, {3});
        open();
    }

    // Runs what is due and waits for the progress pulls from the fake server to end.
    void settle()
    {
        // Each pass runs the due scheduler tasks and stops once both the progress-list load and
        // the current sub-lesson pull are idle, or at once when there is no controller; a timeout
        // fails through ASSERT_TRUE, which returns only from settle, not from the calling test.
        ASSERT_TRUE(waitUntil([this] {
            scheduler.runPending();
            return !controller || (!controller->userLessonProgressStatusListState.value().loading &&
                                   !controller->fetchCurrentSublessonProgressState.value().busy);
        }));
    }

    LessonListRoutes routes()
    {
        return LessonListRoutes{
            .notificationList = [] { return page("NotificationListScreen"); },
            .moreOptions = [] { return page("MoreOptionsMenu"); },
            .login = [] { return page("LoginScreen"); },
            .welcomeScreen = [] { return page("WelcomeToSubLEssonScreen"); },
            .gamePage = [](const OtherMasterGamesTableData&, GameType type) {
                // Only character_falling gets its own name; every other type opens a page named
                // OtherGame, so tests tell just these two apart.
                return page(type == GameType::character_falling ? "CharacterFallingGame" : "OtherGame");
            },
            .lockedLessonDialog = [this](std::function<void()> onOkay) {
                // Keeps the dialog's OK action so a test can call it as if the learner pressed OK.
                lockedDialogOkay = std::move(onOkay);
                return page("LockedLessonDialog");
            },
            .noLessonsDialog = [] { return page("NoLessonsDialog"); },
            .courseNotDownloadedDialog = [] { return page("CourseNotDownloadedDialog"); },
            .logoutConfirmation = [] { return page("LogoutConfirmation"); },
            .editProfile = [] { return page("EditProfileScreen"); },
            .contactDovrel = [] { return page("ContactDovrelStatusListScreen"); },
            .yourProgress = [] { return page("UserLessonProgressStatusListScreen"); },
            .dubiousKeysDialog = [] { return page("DubiousKeysDialog"); },
            .openThemeDialog = [this] { themeDialogsOpened += 1; },
        };
    }
    // The base list page has no object name, so an empty result also means the list itself is
    // still on top.
    QString topScreen() const { return navigator.topWidget() ? navigator.topWidget()->objectName() : QString(); }

    QStringList shownNames() const
    {
        QStringList names;
        // Uses the list's own row text, such as "1. Lesson 1", for each lesson now in lessonList,
        // so the result follows any search filter.
        for (const LessonBaseEntity& lesson : controller->lessonList.value())
            names << lessonRowText(lesson);
        return names;
    }
    // front() needs a player or engine already made, so these are only called after open.
    FakeAudioPlayer& namePlayer() const { return *players.players().front(); }
    FakeTextToSpeech& speechEngine() const { return *speech.engines().front(); }

    VirtualScheduler scheduler;
    SystemClock clock;
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    FakeFileDownloader downloader;
    // The archive downloader the controller is given: the fake unless a test hands it another.
    FileDownloader* archiveDownloader = &downloader;
    FakeFilePicker filePicker;
    QWidget container;
    // The navigator shows its pages inside container, which is declared first so it is built
    // before the navigator.
    StackNavigator navigator{container};
    LearnerChoosingACourse learner;
    FakeUrlOpener urlOpener;
    HomeRepository userRepository{HomeRemoteDatasource::instance()};
    // Built on userRepository, so it must stay declared after it.
    UserDataUpdateController userRecord{userRepository};
    // Read by the controller through the lambda given in open; false makes it act as if another
    // screen covers the list.
    bool listOnTop = true;
    std::function<void()> lockedDialogOkay;
    int themeDialogsOpened = 0;
    // Declared after every service it borrows, so on destruction it goes before all of them.
    std::unique_ptr<LessonListController> controller;
    std::vector<LessonListFocus> focusTargets;
    std::vector<int> scrolledTo;
    // Declared after the controller, so these are dropped before the controller they listen to.
    Subscription focusRequests;
    Subscription scrollRequests;
};

}  // namespace tavrinex::testing
