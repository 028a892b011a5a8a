/*
 * Runs the welcome screen before each sub-lesson. The constructor reads the current sub-lesson
 * from the shared Constants state, sets its flags, instruction, family and speech, and saves the
 * start as in-progress progress. It then plays the start tune unless the introduction was stopped
 * meanwhile. Keys attach 200 ms after construction. Enter sets navigationPending_ and, 500 ms
 * later, replaces this screen with the sub-lesson's route. If a support request is open at that
 * moment, the change waits until it closes. dispose stops audio, keys and timers once, and the
 * destructor calls it.
 */
#include "home/presentation/logic/welcome_screen/welcome_to_sublesson_screen_controller.h"

#include "core/util/common_functions/progress_row.h"
#include "core/util/routing/route_generator.h"
#include "core/util/session/constant.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/domain/usecase/progress_store_usecases.h"
#include "platform/diagnostic_log.h"
#include "platform/keyboard.h"
#include "platform/unwritable_storage_error.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::chrono::milliseconds keyHandlerDelay{200};

SubLessonTableData currentSubLesson()
{
    // The list is copied, and an index outside it yields a default sub-lesson instead of failing.
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    const auto index = std::size_t(Constants::currentSubLessonIndex);
    return index < subLessons.size() ? subLessons[index] : SubLessonTableData{};
}

QString runningLessonName()
{
    const std::vector<LessonTableData>& lessons = Constants::listOfLessonTableData;
    const auto index = std::size_t(Constants::activeLessonIndex);
    return index < lessons.size() ? lessons[index].name : QString();
}

}  // namespace

WelcomeToSublessonScreenController::WelcomeToSublessonScreenController(Services services, bool isLessonStart)
    : services_(services),
      keyboard_(*services.screen.services.keyboard),
      isLessonStart_(isLessonStart),
      players_(*services.screen.services.audioPlayers,
               {LessonPlayer::subLessonStartTune, LessonPlayer::subLessonInstruction, LessonPlayer::dubiousInstruction,
                LessonPlayer::pressEnter}),
      progressTts_(services.screen.services.speech->createSpeech()),
      tapTracker_(clockOf(services.screen.services))
{
    // Keys attach only after the delay, so the key-up that opened this screen is not taken as a
    // press here.
    init();
    attachTimer_ = services_.screen.services.scheduler->runAfter(keyHandlerDelay,
                                                                 guard_.wrap([this] { attachKeyHandler(); }));
}

// dispose is idempotent, so an earlier explicit call makes this one a no-op.
WelcomeToSublessonScreenController::~WelcomeToSublessonScreenController() { dispose(); }

void WelcomeToSublessonScreenController::init()
{
    // Trimmed here and for the route change alike, so blanks around a name never lead to the
    // error page.
    routeName_ = Constants::getNextSublessonScreenName().trimmed();
    const SubLessonTableData subLesson = currentSubLesson();
    autoStartLesson_ = startsWithoutEnter(routeName_, subLesson.title);
    doubleTapShortcutsDisabled_ = ignoresDoubleTappedShortcuts(routeName_);
    // Only the first sub-lesson of a lesson resets the marks and attempts count.
    if (isLessonStart_) {
        Constants::marksObtained = 0;
        Constants::totalAttempted = 0;
    }
    Constants::keyboardBlocked = false;
    subLessonIns_ = subLesson.instruction;
    instructionText.set(subLessonIns_);
    subLessonTitle_ = subLesson.title;
    // The shared choice is reset first, so a sub-lesson other than key acquaintance leaves none
    // chosen for the lesson to read.
    DubiousInstructionChoice::current().key = DubiousInstructionChoice::Key::none;
    setDubiousKeyFeature(routeName_);
    subLessonInsAudio_ = subLesson.instructionAudio;
    sublessonTypeId_ = subLesson.lessonTypeId;
    lessonId_ = subLesson.lessonId;
    const std::vector<LessonTypeTableData> lessonTypes = Constants::listOfLessonType;
    // The loop does not stop at the first match, so the last matching type sets the family. With
    // no match the family keeps its value.
    for (const LessonTypeTableData& type : lessonTypes) {
        if (type.serverId != sublessonTypeId_)
            continue;
        logDeveloper(u"current lesson is of type "_s + type.name);
        family_ = subLessonFamily(type.name);
    }
    setupTts();
    // The tune plays only if nothing stopped the introduction while the progress was being saved.
    saveCurrentUserProgressFromServer(guard_.wrap([this] {
        if (!introductionStopped_)
            playSublessonStartTune();
    }));
}

void WelcomeToSublessonScreenController::setDubiousKeyFeature(const QString& routeName)
{
    if (routeName == u"LessonTypeName.KEY_ACQUAINTANCE"_s) {
        dubiousKeys_ = DubiousKeySetup::stored();
        DubiousInstructionChoice& choice = DubiousInstructionChoice::current();
        choice = chooseDubiousInstruction(subLessonTitle_, dubiousKeys_, services_.random);
        // A chosen instruction's text is appended to the instruction on a new line.
        if (const auto instruction = dubiousInstructionOf(choice, dubiousKeys_))
            subLessonIns_ += u"\n "_s + instruction->text;
    }
    // Set on every route, so the shown text always matches subLessonIns_.
    instructionText.set(subLessonIns_);
}

void WelcomeToSublessonScreenController::setupTts()
{
    // This engine always speaks US English at half rate, whatever the course language.
    progressTts_->setLanguage(u"en-US"_s);
    progressTts_->setSpeechRate(0.5);
    progressTts_->setVolume(1.0);
    progressTts_->setPitch(1.0);
}

void WelcomeToSublessonScreenController::saveCurrentUserProgressFromServer(Step done)
{
    const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    // A call while the previous server call runs returns without calling done, so no start tune
    // follows it.
    if (saveBusy_) {
        logDeveloper(u"Already busy in submitting data on server"_s);
        return;
    }
    // saveBusy_ is cleared only when the server answers, or on a handled failure below.
    saveBusy_ = true;
    try {
        const SubLessonTableData subLesson = currentSubLesson();
        const QDateTime now = progressTimeOf(clockOf(services_.screen.services).now());
        // The row is new (id 0) and in progress with zero results. Both timestamps are the same
        // instant, and the language is lower-cased or empty.
        const UserProgressTableData row{.id = 0,
                                        .lesson_id = subLesson.lessonId,
                                        .lesson_name = runningLessonName(),
                                        .language = courseLanguage.value_or(QString()).toLower(),
                                        .status = u"in_progress"_s,
                                        .sublesson_id = subLesson.serverId,
                                        .lesson_completed = 0,
                                        .last_update_at_server = now,
                                        .last_update_at_local = now,
                                        .speed = 0,
                                        .accuracy = 0,
                                        .score = 0};
        // The local save comes first; a storage failure here skips the server call.
        SaveUserProgressInDbUsecase(services_.repository).call(progressCompanionOf(row));
        // The introduction goes on without the server's answer, which a slow line can hold back
        // for long: the record stays among the unsent ones until the server has taken it.
        SaveCurrentUserProgressOnServerUseCase(services_.repository)
            .call({row}, guard_.wrap([this](const Outcome<APIResponse>&) { saveBusy_ = false; }));
        // done runs as soon as the server call is queued, without waiting for its answer.
        done();
    } catch (const std::exception& error) {
        // When the storage failure is handed on, done is not called and the introduction does not
        // start. Other errors are logged and the introduction goes on.
        if (handOnStorageFailure(std::current_exception(), *services_.screen.services.scheduler))
            return;
        logDeveloper(u"The sub-lesson's start was not saved: "_s + QString::fromUtf8(error.what()));
        saveBusy_ = false;
        done();
    }
}

void WelcomeToSublessonScreenController::scheduleRouteChange()
{
    // Keys are blocked and navigationPending_ set before the delay, so no further key acts on this
    // screen.
    Constants::keyboardBlocked = true;
    navigationPending_ = true;
    // The lesson screen replaces this one 500 ms after Enter.
    routeChangeTimer_ = services_.screen.services.scheduler->runAfter(
        std::chrono::milliseconds(500), guard_.wrap([this] { navigateToLessonScreen(); }));
}

void WelcomeToSublessonScreenController::navigateToLessonScreen()
{
    // The request screen over this one closes first, so the lesson replaces the welcome screen.
    if (supportRequestOpen_) {
        // The request screen's close callback calls this method again once it is gone.
        routeChangeAfterRequest_ = true;
        return;
    }
    // Audio and keys are let go before the replacement; the keyboard block set by Enter is lifted
    // here.
    navigationPending_ = false;
    disposeAudioObject();
    detachKeyHandler();
    Constants::keyboardBlocked = false;
    logDeveloper(u"Next screen: "_s + routeName_);
    // The same trimmed name that chose autostart and double-tap behaviour picks the route.
    services_.screen.navigator.pushReplacement(RouteGenerator(services_.screen).generateRoute(routeName_));
}

void WelcomeToSublessonScreenController::disposeAudioObject()
{
    introductionStopped_ = true;
    sequenceTimer_.cancel();
    armed_.clear();
    // Players are released, not just stopped, as this screen is being left.
    players_.releaseAll();
    stopSpeech();
}

void WelcomeToSublessonScreenController::dispose()
{
    // Guards repeated calls, such as an explicit dispose followed by the destructor.
    if (disposed_)
        return;
    disposed_ = true;
    disposeAudioObject();
    detachKeyHandler();
    // Released after audio and keys are let go, and before the timers and shortcut handler are
    // cancelled.
    guard_.release();
    attachTimer_.cancel();
    routeChangeTimer_.cancel();
    reattachTimer_.cancel();
    shortcut_.reset();
}

}  // namespace tavrinex
