/*
 * Runs the key-acquaintance lesson on top of LessonController. displayStep builds the accepted
 * keys from the course and the stored Delete and backslash rows. judge passes each key through
 * answerKey and turns the answer into a shown glyph, a beep or a right judgement, and rightStep
 * delays the praise. ownCommand catches F10 to show and speak the help. Every delayed step goes
 * through after, whose timers and guard onDispose cancels and releases.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_acquaintance_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/f10_help_text.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_group_answer.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_groups.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_symbol.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::chrono::milliseconds keyDelay{200};
constexpr std::chrono::seconds praiseDelay{2};
constexpr std::chrono::milliseconds beepDelay{300};

// Clears both global flags so the next key is taken; it is used wherever a judged key needs no
// delayed unblocking.
void freeKeyboard()
{
    Constants::evaluationInProgress = false;
    Constants::keyboardBlocked = false;
}

}  // namespace

LessonTypePolicy KeyAcquaintanceController::policy()
{
    LessonTypePolicy policy;
    policy.evaluationDelay = keyDelay;
    policy.doublePressKeyDelay = keyDelay;
    policy.keysNeverJudged = {};
    policy.commandKeys = false;
    policy.restartIdleOnMove = false;
    policy.subLessonSuccess = false;
    policy.extraPlayers = {LessonPlayer::beep};
    return policy;
}

// courseLanguage_ is declared before f10HelpText_, so it is read before the help text is computed
// from it. The speech language, by contrast, is fetched each time the help is spoken.
KeyAcquaintanceController::KeyAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                                     LessonSettings settings)
    : LessonController(services, screen, policy(), std::move(settings)),
      courseLanguage_(CommonFunctionUtil::shared().getCurrentCourseLanguage()),
      f10HelpText_(key_acquaintance::f10HelpText(courseLanguage_)),
      f10Speech_(services.scheduler, services.speech,
                 [] { return CommonFunctionUtil::shared().getForCurrentLanguageTTS(false); })
{
}

KeyAcquaintanceController::~KeyAcquaintanceController() { onDispose(); }

// Releasing the guard first turns any wrapped step that still fires into a no-op. Clearing timers_
// leaves a later call nothing to cancel, and the speech's own dispose returns early when it is
// called again.
void KeyAcquaintanceController::onDispose()
{
    guard_.release();
    for (const TimerHandle& timer : timers_)
        timer.cancel();
    timers_.clear();
    f10Speech_.dispose();
}

void KeyAcquaintanceController::after(std::chrono::milliseconds delay, std::function<void()> step)
{
    if (guard_.isReleased())
        return;
    std::erase_if(timers_, [](const TimerHandle& timer) { return !timer.isActive(); });
    timers_.push_back(services().scheduler.runAfter(delay, guard_.wrap(std::move(step))));
}

QString KeyAcquaintanceController::expectedInput() const
{
    return record().subTask ? record().subTask->expectedInput : QString();
}

void KeyAcquaintanceController::displayStep()
{
    if (!record().subTask)
        return;
    const LocalSfStorage storage;
    const key_acquaintance::DubiousKeyRows rows{.deleteRow = storage.getDeleteKeyRowPosition(),
                                                .backslashRow = storage.getBackSlashKeyRowPosition()};
    // A fresh KeyGroupProgress resets the pressed keys for each sub-task. The course language is
    // fetched again here instead of being taken from courseLanguage_.
    progress_ = key_acquaintance::KeyGroupProgress(
        key_acquaintance::acceptedKeys(expectedInput(), CommonFunctionUtil::shared().getCurrentCourseLanguage(), rows));
}

Judgement KeyAcquaintanceController::judge(const QString& pressedKeyCode)
{
    using key_acquaintance::KeyGroupAnswer;
    const bool exploring = expectedInput() == key_acquaintance::allKeysGroup;
    switch (key_acquaintance::answerKey(progress_, expectedInput(), pressedKeyCode)) {
    case KeyGroupAnswer::ignored:
        logDeveloper(u"valueCorrespondingToExpectedInput is null"_s);
        freeKeyboard();
        return Judgement::handled;
    case KeyGroupAnswer::named:
        showKeySymbolWithSoundOnScreen(pressedKeyCode);
        freeKeyboard();
        return Judgement::handled;
    case KeyGroupAnswer::beep:
        Constants::evaluationInProgress = false;
        // While exploring, the keyboard stays blocked until the beep.
        if (exploring) {
            // The callback runs when the 300 ms delayed step runs, even when the beep player is
            // not live.
            playBeepSound([] { Constants::keyboardBlocked = false; });
            return Judgement::handled;
        }
        logDeveloper(u"Wrong key pressed by user So, Beep sound played"_s);
        Constants::keyboardBlocked = false;
        playBeepSound();
        return Judgement::handled;
    case KeyGroupAnswer::complete:
        showKeySymbolWithSoundOnScreen(pressedKeyCode);
        return Judgement::right;
    }
    return Judgement::handled;
}

void KeyAcquaintanceController::rightStep(const QString&, std::function<void()> next)
{
    // The praise is scheduled through after, so a dispose within the 2 s drops the dialog. The
    // four players are stopped just before it, so nothing plays over the praise.
    after(praiseDelay, [this, next = std::move(next)] {
        for (LessonPlayer role : {LessonPlayer::task, LessonPlayer::subTask, LessonPlayer::infoSuccess, LessonPlayer::beep})
            players().stop(role);
        callRightWrongDialogWithAudio(true, next);
    });
}

void KeyAcquaintanceController::showKeySymbolWithSoundOnScreen(const QString& keyCode)
{
    players().stop(LessonPlayer::character);
    const std::optional<QString> name = courseKeyName(keyCode);
    // A key the course cannot name leaves the previous glyph on screen and is not voiced.
    if (!name) {
        Constants::evaluationInProgress = false;
        return;
    }
    const auto symbol = key_acquaintance::keySymbol(keyCode, *name, courseLanguage_);
    // Only the glyph and font change; the F10 text flag is carried over from the current extra.
    setExtra({.keyGlyph = symbol.glyph, .fontFamily = symbol.fontFamily, .showF10Text = extra().showF10Text});
    // Nothing waits for the name.
    characterVoice().play(keyCode, {});
}

void KeyAcquaintanceController::playBeepSound(std::function<void()> then)
{
    after(beepDelay, [this, then = std::move(then)] {
        // The beep is skipped when its player is not live; a beep already playing is stopped and
        // played again.
        if (players().isLive(LessonPlayer::beep)) {
            const auto player = players().get(LessonPlayer::beep);
            player->stop();
            player->playAsset(u"sound/beep.mp3"_s, [](const std::optional<AppError>& error) {
                if (error)
                    logDeveloper(u"Beep failed: "_s + error->message());
            });
        }
        if (then)
            then();
    });
}

bool KeyAcquaintanceController::ownCommand(const QString& keyCode)
{
    // Each F10 press queues another spoken help, and help queued earlier still plays.
    if (keyCode == named_keys::f10) {
        isF10TextShown_ = true;
        setShowF10Text(true);
        f10Speech_.speakSoon(f10HelpText_.value());
    } else if (isF10TextShown_) {
        isF10TextShown_ = false;
        setShowF10Text(false);
        f10Speech_.silence();
    }
    return false;
}

void KeyAcquaintanceController::setShowF10Text(bool show)
{
    KeyAcquaintanceExtra next = extra();
    next.showF10Text = show;
    setExtra(next);
}

bool KeyAcquaintanceController::doublePress(const QString& keyCode)
{
    // Where the lesson has no way on, the double F4 leaves it for the lesson list.
    if (keyCode == named_keys::f4 && (!record().loadedOk || !progress_.hasGroup()))
        return false;
    // A double Enter, as the course language defines Enter, ends open exploration. Every double
    // press other than the leaving F4 returns true.
    if (expectedInput() == key_acquaintance::allKeysGroup &&
        CommonFunctionUtil::shared().isEnterTapped(courseLanguage_, keyCode))
        endExploration();
    return true;
}

void KeyAcquaintanceController::endExploration()
{
    // The sub-lesson list is copied and the index is bounds-checked, so an index past the list
    // (for example 5 of 3 entries) saves with an empty id.
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    const auto index = std::size_t(Constants::currentSubLessonIndex);
    const QString subLessonId = index < subLessons.size() ? subLessons[index].serverId : QString();
    // Keys and audio are stopped before the save, so nothing is judged or heard while it
    // completes.
    stopKeyboardListener();
    disposeAudioObject();
    // Counted as the lesson's end even when more sub-lessons follow. Only the screen context is
    // kept: the controller may be gone when the save completes.
    CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(
        true, subLessonId, 0, 0, 0, [&screen = screen()] { Constants::moveToNextLesson(screen); });
}

KeyAcquaintanceExtra KeyAcquaintanceController::extraOnFresh(const KeyAcquaintanceExtra& current,
                                                             const LessonRecord& next) const
{
    // A new record starts with no glyph, and the F10 text stays shown only when the new record
    // loaded.
    return {.showF10Text = next.loadedOk && current.showF10Text};
}

}  // namespace tavrinex
