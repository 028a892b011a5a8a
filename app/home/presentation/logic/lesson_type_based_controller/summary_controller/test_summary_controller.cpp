/*
 * Runs the test summary screen. The score and grade are computed from the global marks at
 * construction, and init, posted to run once the screen is built, picks the sounds. For a bad
 * grade it shows the result at once; otherwise it reads the test configuration, swaps in the first
 * or master test messages and saves progress before showing. On key release, F2 and F6 replay the
 * score and feedback, and Enter leads to the lesson-locked dialog and retry for a bad grade, to a
 * certificate offer for the first or master test, or else to the next step. A lifetime guard wraps
 * every deferred callback, so dispose cuts them all off.
 */
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_summary_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/http/json_document.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/data/model/json_fields.h"
#include "home/presentation/logic/lesson_list/stored_user.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_key_router.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_summary_dialogs.h"
#include "home/presentation/logic/shortcut_keys_implementation.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"
#include "platform/keyboard.h"

namespace tavrinex {
namespace {

// The first item of a list, or the current text when the list is empty.
void takeFirst(QString& field, const QStringList& list)
{
    if (!list.isEmpty())
        field = list.first();
}

std::optional<qint64> runningLessonNumber()
{
    // The cast is taken before the sign test, but a negative index returns none before the cast
    // value is used.
    const auto index = std::size_t(Constants::activeLessonIndex);
    if (Constants::activeLessonIndex < 0 || index >= Constants::listOfLessonTableData.size())
        return std::nullopt;
    return Constants::listOfLessonTableData[index].number;
}

QString runningSubLessonId()
{
    const auto index = std::size_t(Constants::currentSubLessonIndex);
    // An index outside the sub-lesson list gives an empty id instead of reading out of range.
    if (Constants::currentSubLessonIndex < 0 || index >= Constants::subLessonList.size())
        return {};
    return Constants::subLessonList[index].serverId;
}

// "data"."certificate_url" of the answer: none when null or absent (either level); any other
// shape throws.
std::optional<QString> certificateUrl(const ApiSuccessResponse& success)
{
    const JsonValue* body = success.as<JsonValue>();
    // A success that does not hold a JSON value throws, and the caller's catch-all then logs it
    // and moves on.
    if (!body)
        throw AppError("The certificate answer is not a document");
    const JsonValue data = JsonFields(*body).any("data");
    if (data.is_null())
        return std::nullopt;
    return JsonFields(data).text("certificate_url");
}

}  // namespace

// grade_ reads scoreRating_ and audio_ reads services_, so each must be declared after the member
// it reads for these initialisers to see set values.
TestSummaryController::TestSummaryController(TestSummaryServices services, NextStep onNext, RetryStep onRetry,
                                             double accuracy, double speed)
    : services_(std::move(services)),
      onNext_(std::move(onNext)),
      onRetry_(std::move(onRetry)),
      accuracy_(accuracy),
      speed_(speed),
      scoreRating_(testScoreRating(Constants::marksObtained, Constants::totalAttempted)),
      grade_(testGrade(scoreRating_, Constants::goodScoreThreshold, Constants::averageScoreThreshold)),
      audio_(services_.lesson, services_.readFile),
      taps_(services_.lesson.clock)
{
    logDeveloper(QStringLiteral("Marks Obtained in Test summary is %1 %").arg(scoreRating_));
    // The screen is being built: the dialogs and sounds that follow come over it.
    services_.lesson.scheduler.post(guard_.wrap([this] { init(); }));
}

TestSummaryController::~TestSummaryController() { dispose(); }

void TestSummaryController::init()
{
    chooseSounds();
    // A bad grade skips the configuration and the save and shows at once, keeping the messages
    // chosen for a low score.
    if (grade_ == TestGrade::bad) {
        showAndPlay();
        return;
    }
    // The configuration supplies the first and master test lesson numbers that testKind compares
    // against.
    fetchConfigFromLocalDb();
    const TestKind kind = testKind();
    // For the first or master test, a non-empty list replaces the grade's message and recording;
    // the side sound stays the grade's.
    if (kind == TestKind::first) {
        takeFirst(sounds_.feedbackMessage, Constants::listOfFirstTestMessage);
        takeFirst(sounds_.feedbackAudioFile, Constants::listOfFirstTestAudioMessage);
    } else if (kind == TestKind::master) {
        takeFirst(sounds_.feedbackMessage, Constants::listOfMasterTestMessage);
        takeFirst(sounds_.feedbackAudioFile, Constants::listOfMasterTestAudioMessage);
    }
    saveThenShow();
}

void TestSummaryController::chooseSounds()
{
    sounds_.scoreLabel = testGradeLabel(grade_);
    sounds_.feedbackAudioFolder = Constants::getRightWrongAudioMessagePath();
    sounds_.sideSoundFolder = Constants::getSideAudioFilePath();
    // Each grade takes the first entry of its own three lists; an empty list leaves that field as
    // it was.
    switch (grade_) {
    case TestGrade::good:
        takeFirst(sounds_.feedbackMessage, Constants::listOfEncouragementMsgOfGoodScore);
        takeFirst(sounds_.feedbackAudioFile, Constants::listOfEncouragementAudioOfGoodScore);
        takeFirst(sounds_.sideSoundFile, Constants::listOfSoundPlayedAfterGoodAttemptLesson);
        break;
    case TestGrade::average:
        takeFirst(sounds_.feedbackMessage, Constants::listOfEncouragementMsgOfAverageScore);
        takeFirst(sounds_.feedbackAudioFile, Constants::listOfEncouragementAudioOfAverageScore);
        takeFirst(sounds_.sideSoundFile, Constants::listOfSoundPlayedAfterAverageAttemptLesson);
        break;
    case TestGrade::bad:
        takeFirst(sounds_.feedbackMessage, Constants::listOfEncouragementMsgOfLowScore);
        takeFirst(sounds_.feedbackAudioFile, Constants::listOfEncouragementAudioOfLowScore);
        takeFirst(sounds_.sideSoundFile, Constants::listOfSoundPlayedAfterPoorAttemptLesson);
        break;
    }
}

void TestSummaryController::fetchConfigFromLocalDb()
{
    // A read already running returns at once and leaves testNumbers_ as it is.
    if (configReadState.value().loading) {
        logDeveloper(QStringLiteral("fetchLessonListFromServer already busy in fetching data"));
        return;
    }
    configReadState.set(FetchConfigState{true});
    try {
        const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
        // Without a course language the code "MR" is used; when no row is found, testNumbers_ is
        // left unchanged.
        const auto row = FetchConfigDataUsecase(*services_.lesson.repository).call(courseLanguage.value_or("MR"));
        if (row)
            testNumbers_ = testLessonNumbers(*row, CommonFunctionUtil::shared().getCurrentCourseLanguage());
    } catch (...) {
        logDeveloper(QStringLiteral("Exception occured in fetching status list from server ") +
                     errorText(std::current_exception()));
    }
    // The loading flag is cleared after a success and after a caught failure alike, so a failed
    // read does not leave Enter held back.
    configReadState.set(FetchConfigState{false});
}

TestSummaryController::TestKind TestSummaryController::testKind() const
{
    const std::optional<qint64> number = runningLessonNumber();
    // Without a valid active lesson there is no certificate test.
    if (!number)
        return TestKind::none;
    // A lesson that is both gets the first test's message and certificate.
    if (number == testNumbers_.firstTest)
        return TestKind::first;
    if (number == testNumbers_.masterTest)
        return TestKind::master;
    return TestKind::none;
}

void TestSummaryController::saveThenShow()
{
    // The lesson list is flagged for refresh before the save is requested; the summary appears
    // only when the save calls back.
    Constants::lessonListNeedsRefresh = true;
    CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(
        true, runningSubLessonId(), accuracy_, scoreRating_, speed_, guard_.wrap([this] { showAndPlay(); }));
}

void TestSummaryController::showAndPlay()
{
    // The shown flag lets showAndPlay run once, so a repeated call does not restart the audio.
    if (view.value().shown)
        return;
    // The sounds are handed over before playAudio, which reads them.
    audio_.setSounds(sounds_);
    view.set(TestSummaryViewState{true, scoreRating_, sounds_.scoreLabel, sounds_.feedbackMessage});
    audio_.playAudio();
}

void TestSummaryController::startKeyboardListener()
{
    // Records that a listener was asked for, so onResumeAfterGettingFocusAgain can restore it
    // after a shortcut.
    keyboardListenerGiven_ = true;
    // A second call adds no second handler.
    if (keyboardHandlerAdded_)
        return;
    keyboardHandlerAdded_ = true;
    keyHandler_ = services_.lesson.keyboard.addHandler(
        guard_.wrap([this](const KeyEvent& event) { onKeyPressedByUser(event); }));
}

void TestSummaryController::stopKeyboardListener()
{
    if (!keyboardHandlerAdded_)
        return;
    keyboardHandlerAdded_ = false;
    keyHandler_.cancel();
    logDeveloper(QStringLiteral("Char acquaintance keyboard is disposed"));
}

void TestSummaryController::onKeyPressedByUser(const KeyEvent& event)
{
    // Keys act on release, and a key-down only ends the wait set after a shifted key. With
    // Shift+F2, the release of F2 acts and sets the wait, so the later release of Shift is
    // ignored.
    if (event.type == KeyEvent::Type::Down) {
        ignoreKeyUpUntilKeyDown_ = false;
        return;
    }
    if (ignoreKeyUpUntilKeyDown_)
        return;
    // A blocked keyboard is only logged; the key still acts.
    if (Constants::keyboardBlocked)
        logDeveloper(QStringLiteral("Keyboard is Blocked !!"));
    const HeldModifiers held = services_.lesson.keyboard.heldModifiers();
    const QString pressedKeyCode = courseKeyIdentity(event, held);
    if (held.shift)
        ignoreKeyUpUntilKeyDown_ = true;

    if (pressedKeyCode == named_keys::f6)
        audio_.playFeedbackAudios();
    else if (pressedKeyCode == named_keys::f2)
        audio_.listenTestScore();
    else if (pressedKeyCode == named_keys::enter)
        onEnter();

    // Each released key, Enter included, is also fed to the double-tap tracker, with an empty
    // timer handle.
    const std::optional<QString> doubleTapped = taps_.press(pressedKeyCode, TimerHandle());
    if (doubleTapped &&
        (*doubleTapped == named_keys::f4 || *doubleTapped == named_keys::f8 || *doubleTapped == named_keys::f9))
        runShortcut(*doubleTapped);
}

void TestSummaryController::onEnter()
{
    // A bad grade ends in retry: input and audio stop at once, and after dialogDelay the locked
    // dialog or the retry follows.
    if (grade_ == TestGrade::bad) {
        stopKeyboardListener();
        disposeAudioObject();
        dialogTimer_ = services_.lesson.scheduler.runAfter(dialogDelay,
                                                           guard_.wrap([this] { showDialogForLessonLocked(); }));
        return;
    }
    // Until the configuration is read the summary cannot tell whether a certificate is due.
    if (configReadState.value().loading)
        return;
    const TestKind kind = testKind();
    // When the lesson is neither test, the summary moves on at once.
    if (kind == TestKind::none) {
        next();
    } else if (!certificateDialogRequested_) {
        certificateDialogRequested_ = true;
        const bool master = kind == TestKind::master;
        dialogTimer_ = services_.lesson.scheduler.runAfter(
            dialogDelay, guard_.wrap([this, master] { callDialogToDownloadCertificate(master); }));
    }
    // The listener and audio stop in every case that gets past the loading check.
    stopKeyboardListener();
    disposeAudioObject();
}

void TestSummaryController::showDialogForLessonLocked()
{
    const StoredUserDetails stored = readStoredUserDetails();
    // The locked dialog appears only when stored user details were read and lesson locking is on,
    // and closing it also leads to retry; otherwise retry runs at once.
    if (stored.status == StoredUserDetails::Status::read && stored.user.lessonLockingFlag)
        services_.dialogs.showLessonLocked(guard_.wrap([this] { onRetry_(); }));
    else
        onRetry_();
}

void TestSummaryController::callDialogToDownloadCertificate(bool master)
{
    services_.dialogs.offerCertificate(guard_.wrap([this, master](const QString& result) {
        // The answer matches "yes" in any letter case; any other answer, empty included, clears
        // the request and moves on.
        if (!result.isEmpty() && result.toLower() == u"yes")
            fetchCertificateFromServer(master);
        else {
            certificateDialogRequested_ = false;
            next();
        }
    }));
}

void TestSummaryController::fetchCertificateFromServer(bool master)
{
    GetCertificateUsecase(*services_.lesson.repository)
        .call(master, guard_.wrap([this](Outcome<APIResponse> outcome) {
            // Cleared first, so every outcome of the fetch frees the request.
            certificateDialogRequested_ = false;
            try {
                // Anything thrown while reading the outcome or the URL is logged below, and the
                // summary moves on.
                const APIResponse response = std::move(outcome).value();
                if (const ApiSuccessResponse* success = response.success()) {
                    const std::optional<QString> url = certificateUrl(*success);
                    logDeveloper(QStringLiteral("Certificate URL received: ") + url.value_or(QStringLiteral("null")));
                    // An empty URL is treated like a missing one.
                    if (url && !url->isEmpty()) {
                        openPdf(*url);
                        return;
                    }
                    logDeveloper(QStringLiteral("Certificate URL is null or empty"));
                } else {
                    logDeveloper(QStringLiteral("API failed to fetch certificate"));
                }
            } catch (...) {
                logDeveloper(QStringLiteral("Exception occured in fetching status list from server ") +
                             errorText(std::current_exception()));
            }
            // Every path that does not open the PDF ends here in next.
            next();
        }));
}

void TestSummaryController::openPdf(const QString& url)
{
    const StoredUserDetails stored = readStoredUserDetails();
    // Without read user details no file is fetched, but the summary still moves on.
    if (stored.status == StoredUserDetails::Status::read) {
        try {
            // The learner's name becomes the file name; the downloader makes it safe and unused
            // before fetching.
            services_.downloader.downloadFile(url, stored.user.name + QStringLiteral(".pdf"));
        } catch (...) {
            logStandardOutput(QStringLiteral("Error downloading PDF: ") + errorText(std::current_exception()));
        }
    }
    // next follows at once; the download carries on by itself.
    next();
}

// Each double tap builds a fresh shortcut object and destroys any earlier one; its callbacks reach
// back into this controller's audio and listener.
void TestSummaryController::runShortcut(const QString& keyCode)
{
    // The shortcut removes the key handler itself whenever it leaves; removing it first would
    // leave the summary deaf when F8 finds no help lesson.
    shortcut_ = std::make_unique<ShortcutKeyImplementation>(LessonShortcutContext{
        .screen = services_.screen,
        .disposeAudioObject = [this] { disposeAudioObject(); },
        .stopKeyboardListener = [this] { stopKeyboardListener(); },
        .stopCurrentPlayingAudio = [this] { stopCurrentPlayingAudio(); },
        .afterNextPagePopped = [this] { onResumeAfterGettingFocusAgain(); },
        .stopTimerAndAudioOfIdleScenario = {}});
    shortcut_->onShortCutKeyPressedByUser(keyCode);
}

void TestSummaryController::next()
{
    // With no next step set, nothing happens.
    if (onNext_)
        onNext_(services_.screen);
}

void TestSummaryController::disposeAudioObject() { audio_.disposeAudioObject(); }

void TestSummaryController::stopCurrentPlayingAudio() { audio_.stopCurrentPlayingAudio(); }

void TestSummaryController::onResumeAfterGettingFocusAgain()
{
    // Only a listener that was asked for before is restarted; the feedback replays in either case.
    if (keyboardListenerGiven_)
        startKeyboardListener();
    else
        logDeveloper(QStringLiteral("instance startKeyboardListener function is null"));
    audio_.playFeedbackAudios();
}

void TestSummaryController::dispose()
{
    // The guard is released first so that no pending callback runs during teardown; the destructor
    // also runs dispose.
    guard_.release();
    dialogTimer_.cancel();
    audio_.dispose();
    stopKeyboardListener();
    shortcut_.reset();
}

}  // namespace tavrinex
