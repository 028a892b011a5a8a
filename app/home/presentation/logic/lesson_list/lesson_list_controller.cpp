/*
 * Drives the lesson list screen. It builds the content sync and the offline import over one
 * repository and one speech engine. It hands the sync its four hooks: reload the list, start the
 * offline import, and show each of the two course dialogs. The constructor only posts init to the
 * scheduler. init reads the stored user, leaving for login when there is none, claims and sends
 * the active user's progress, and then loads the stored course or asks for a first one. After
 * that, screen events refresh the list when Constants asks for it, route keyboard focus through
 * focusRequests_, and speak search results through lessonNameSpeech_.
 */
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/http/dio_handler.h"
#include "core/util/http/json_document.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/domain/usecase/progress_store_usecases.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"
#include "home/presentation/logic/lesson_list/stored_user.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

// contentSync_ dereferences speechEngine_ and uses repository_. C++ initialises members in
// declaration order, so both must be declared before contentSync_.
LessonListController::LessonListController(Services services, LessonListRoutes routes)
    : services_(std::move(services)),
      routes_(std::move(routes)),
      repository_(HomeRemoteDatasource::instance(), services_.scheduler),
      speechEngine_(services_.speech.createSpeech()),
      playLessonNamePlayer_(services_.audioPlayers.createPlayer()),
      contentSync_(LessonListContentSync::Services{repository_, services_.scheduler, *speechEngine_,
                                                   services_.downloader, DioHandler::shared()},
                   LessonListContentSync::Hooks{[this](bool reload, std::function<void()> done) {
                       // The reloaded list starts with an empty search.
                       searchText.set(QString());
                       onNavigatingToSubLesson(reload, std::move(done));
                   },
                                                 [this] { syncDataOffline(); },
                                                 [this](std::function<void()> told) {
                                                     tellCourseChangeFailed(std::move(told));
                                                 },
                                                 [this](std::function<void()> told) {
                                                     tellStoredCourseKept(std::move(told));
                                                 }}),
      offlineImport_(contentSync_, services_.filePicker),
      lessonNameSpeech_(services_.scheduler, playLessonNamePlayer_, speechEngine_)
{
    // An edited profile reaches the header through the record's notification.
    userRecordChanges_ = services_.userRecord.addListener(guard_.wrap([this] { showStoredUserName(); }));
    // The screen is being built: dialogs and screens it opens must come over it.
    services_.scheduler.post(guard_.wrap([this] { init(); }));
}

LessonListController::~LessonListController()
{
    guard_.release();
    focusTimer_.cancel();
    nextFrame_.cancel();
    try {
        // Stops and releases the player only when it is not already released. Errors are logged
        // here, because an exception leaving a destructor would end the program.
        if (playLessonNamePlayer_->state() != PlayerState::released) {
            playLessonNamePlayer_->stop();
            playLessonNamePlayer_->release();
        }
        speechEngine_->stop();
    } catch (const AppError& error) {
        logDeveloper(error.message());
    }
}

void LessonListController::init()
{
    // Once the screen listens: what the record's notification shows must reach the header.
    services_.userRecord.fetchUserData();
    // Sets the speech engine to the current course's language, with fixed pitch, rate and volume,
    // before anything is spoken.
    speechEngine_->setLanguage(CommonFunctionUtil::shared().getForCurrentLanguageTTS(false));
    speechEngine_->setPitch(1.1);
    speechEngine_->setSpeechRate(0.5);
    speechEngine_->setVolume(1.0);
    // Any status other than missing lets init go on, with whatever name was read.
    if (!readUserName()) {
        leaveForLogin();
        return;
    }
    // Without an active user id, neither progress step runs.
    if (const std::optional<std::int64_t> userId = LocalSfStorage().fetchCurrentActiveUserId()) {
        ClaimLocalProgressUsecase(repository_).call(*userId);
        // Progress saved while the server did not answer goes as soon as the learner is back.
        SendUnsentProgressUsecase(repository_).call([] {});
    }
    // loadCourse dereferences the stored course without checking it, so it is called only after
    // this check.
    if (CommonFunctionUtil::shared().getCurrentCourseLanguage())
        loadCourse();
    else
        chooseFirstCourse();
}

bool LessonListController::readUserName()
{
    const StoredUserDetails stored = readStoredUserDetails();
    userName.set(stored.user.name);
    return stored.status != StoredUserDetails::Status::missing;
}

// The list is opened only for a signed-in learner; without the user's record the session
// cannot go on, so it ends and the learner signs in again.
void LessonListController::leaveForLogin()
{
    logDeveloper(QStringLiteral("No signed-in user is stored; opening the login screen"));
    LocalSfStorage().terminateUserSession();
    services_.navigator.pushAsOnlyRoute(routes_.login());
}

void LessonListController::chooseFirstCourse()
{
    services_.courseLanguageChooser.choose(true, guard_.wrap([this](const std::optional<QString>& code) {
        // A cancelled or empty choice does nothing, and the screen stays without a course.
        if (!code || code->isEmpty())
            return;
        // The name is set before the course loads, whereas loadCourse sets it only once loading
        // has finished.
        courseLanguageName.set(CommonFunctionUtil::shared().getLanguageFromLanguageCode(*code));
        contentSync_.selectModeForDownloadingLessonData(*code);
    }));
}

void LessonListController::loadCourse()
{
    const QString code = *CommonFunctionUtil::shared().getCurrentCourseLanguage();
    contentSync_.selectModeForDownloadingLessonData(code, guard_.wrap([this, code] {
        courseLanguageName.set(CommonFunctionUtil::shared().getLanguageFromLanguageCode(code));
    }));
}

void LessonListController::refreshData(std::function<void()> done)
{
    // The flag is cleared before reloading, so showing the screen again does not reload the list a
    // second time.
    if (!Constants::lessonListNeedsRefresh) {
        done();
        return;
    }
    Constants::lessonListNeedsRefresh = false;
    onNavigatingToSubLesson(false, std::move(done));
}

void LessonListController::onScreenShown()
{
    refreshData(guard_.wrap([this] {
        if (!searchText.value().isEmpty()) {
            searchText.set(QString());
            filterList(QString());
        }
        showStoredUserName();
    }));
}

void LessonListController::showStoredUserName()
{
    const StoredUserDetails stored = readStoredUserDetails();
    // Only a successful read changes the name. readUserName, by contrast, sets the name whatever
    // the status.
    if (stored.status == StoredUserDetails::Status::read)
        userName.set(stored.user.name);
}

void LessonListController::onSearchTextEdited(const QString& text)
{
    searchText.set(text);
    filterList(text);
    // The focus stays in the search field while the learner types, so the screen reader never
    // reads the line saying that nothing matched: the list says it, as it says its rows.
    if (!text.isEmpty() && lessonList.value().empty())
        lessonNameSpeech_.say(noLessonFoundText);
    else
        lessonNameSpeech_.cancel();
}

void LessonListController::requestFocus(LessonListFocus target) { focusRequests_.notify(target); }

void LessonListController::onListTab()
{
    // Silences the lesson name being spoken before focus moves to the search field.
    lessonNameSpeech_.silence();
    requestFocus(LessonListFocus::searchField);
}

void LessonListController::onListReverseTab() { requestFocus(LessonListFocus::moreOptionsButton); }

void LessonListController::onSearchTab() { requestFocus(LessonListFocus::courseLanguageBox); }

void LessonListController::onSearchDown()
{
    requestFocus(LessonListFocus::currentLesson);
    logDeveloper(QStringLiteral("this is called"));
}

void LessonListController::onNotificationsFocused() { lessonNameSpeech_.silence(); }

void LessonListController::openNotificationScreen()
{
    // Speech stays suppressed while the notification screen is open and is turned back on when
    // that screen returns.
    speakingSuppressed = true;
    pushAndWait(routes_.notificationList(), [this] { speakingSuppressed = false; });
}

void LessonListController::syncDataOffline() { offlineImport_.syncDataOffline(); }

void LessonListController::tellCourseChangeFailed(std::function<void()> told)
{
    // changeCourseLanguage keeps the stored course when the chosen one did not arrive whole, so
    // the shown name is set back to the stored course.
    if (const std::optional<QString> code = CommonFunctionUtil::shared().getCurrentCourseLanguage())
        courseLanguageName.set(CommonFunctionUtil::shared().getLanguageFromLanguageCode(*code));
    pushAndWait(routes_.courseNotDownloadedDialog(), std::move(told));
}

void LessonListController::tellStoredCourseKept(std::function<void()> told)
{
    // Without a route for this dialog, the caller goes on at once.
    if (!routes_.storedCourseKeptDialog) {
        told();
        return;
    }
    pushAndWait(routes_.storedCourseKeptDialog(), std::move(told));
}

void LessonListController::tryAgain()
{
    // With no stored course, trying again does nothing.
    if (const std::optional<QString> code = CommonFunctionUtil::shared().getCurrentCourseLanguage())
        contentSync_.selectModeForDownloadingLessonData(*code);
}

}  // namespace tavrinex
