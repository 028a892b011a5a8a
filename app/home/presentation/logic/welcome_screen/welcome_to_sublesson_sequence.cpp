// The welcome screen's spoken sequence: tune, percentage, instruction, dubious-key instruction,
// then the press-Enter prompt or the automatic start.
#include "home/presentation/logic/welcome_screen/welcome_to_sublesson_screen_controller.h"

#include "core/util/configuration/character_catalogue.h"
#include "core/util/content/content_file.h"
#include "core/util/content/recording_or_speech.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Pause after the percentage is published to completionPercentage and before it is spoken or, at
// 0, before the instruction starts.
constexpr std::chrono::milliseconds afterPercentageKnown{300};
// Pause after the percentage has been spoken and before the instruction starts.
constexpr std::chrono::milliseconds afterPercentageSpoken{100};

}  // namespace

void WelcomeToSublessonScreenController::playSublessonStartTune()
{
    // Without a course language the method returns before anything is armed or scheduled, so the
    // rest of the sequence never runs.
    const std::optional<QString> courseLanguage = LocalSfStorage().getCurrentCourseLanguage();
    if (!courseLanguage) {
        logDeveloper(u"No course language: the sub-lesson is introduced silently"_s);
        return;
    }
    // A player that is not live also ends the sequence here, silently.
    if (!players_.isLive(LessonPlayer::subLessonStartTune))
        return;
    startTunePlaying_ = true;
    // Stopping first also drops any continuation already armed for this role, so at most one is
    // pending.
    stopPlayer(LessonPlayer::subLessonStartTune);
    // The language is trimmed and lower-cased before the lookup, so " EN " and "en" find the same
    // folder; a missing folder is handled like a missing tune.
    const std::optional<QString> folder =
        courseContentFolder(AppDirectories::applicationSupport(), courseLanguage->trimmed().toLower(),
                            {u"sound_configurations"_s, u"audios"_s});
    const std::optional<QByteArray> tune =
        folder ? readContentFile(*folder, Constants::subLessonStartSoundFile) : std::nullopt;
    // Without the tune the sequence goes straight to the percentage step, so the rest still plays.
    if (!tune) {
        logDeveloper(u"No sub-lesson start tune: "_s + Constants::subLessonStartSoundFile);
        navigateToNextScreen();
        return;
    }
    // The continuation is armed before play is called, so a completed state reported during play
    // still reaches it.
    arm(LessonPlayer::subLessonStartTune, [this] {
        startTunePlaying_ = false;
        stopPlayer(LessonPlayer::subLessonStartTune);
        navigateToNextScreen();
    });
    players_.get(LessonPlayer::subLessonStartTune)
        ->play(*tune, guard_.wrap([this](const std::optional<AppError>& error) {
            if (!error)
                return;
            logDeveloper(u"The sub-lesson start tune cannot be played: "_s + error->message());
            armed_.erase(LessonPlayer::subLessonStartTune);
            navigateToNextScreen();
        }));
}

void WelcomeToSublessonScreenController::navigateToNextScreen()
{
    IntegerOrReal percentage = qint64(0);
    // A failed progress lookup leaves the percentage at 0, so nothing is spoken and the
    // instruction follows directly.
    try {
        percentage = CommonFunctionUtil::shared().getCurrentLessonProgressInPercentage(lessonId_);
    } catch (const std::exception& error) {
        logDeveloper(u"The lesson's progress is not known: "_s + QString::fromUtf8(error.what()));
    }
    completionPercentage.set(percentage);
    sequenceTimer_ = services_.screen.services.scheduler->runAfter(
        afterPercentageKnown, guard_.wrap([this, percentage] {
            // Example: 0 goes straight to the instruction after the pause; 35 is spoken first.
            if (percentageValue(percentage) <= 0)
                playSublessonInstruction();
            else
                listenCurrentProgress(percentage);
        }));
}

void WelcomeToSublessonScreenController::listenCurrentProgress(const IntegerOrReal& percentage)
{
    const auto next = guard_.wrap([this] {
        sequenceTimer_ = services_.screen.services.scheduler->runAfter(
            afterPercentageSpoken, guard_.wrap([this] { playSublessonInstruction(); }));
    });
    // Both handlers are set before speak, so either outcome continues the sequence: completion
    // after a short pause, failure at once.
    progressTts_->setCompletionHandler(next);
    progressTts_->setErrorHandler(guard_.wrap([this](const AppError& error) {
        logDeveloper(u"The percentage cannot be spoken: "_s + error.message());
        playSublessonInstruction();
    }));
    // The text is percentageText followed directly by "percent completed".
    progressTts_->speak(percentageText(percentage) + u"percent completed"_s);
}

void WelcomeToSublessonScreenController::playSublessonInstruction()
{
    stopPlayer(LessonPlayer::subLessonInstruction);
    // Cleared here as well as in the tune's completion, so the flag is false once the instruction
    // starts, whichever way the tune ended.
    startTunePlaying_ = false;
    playThen(LessonPlayer::subLessonInstruction, Constants::getSublessonInstructionsFilePath(), subLessonInsAudio_,
             subLessonIns_, [this] { playDubiousKeyInstruction(); });
}

void WelcomeToSublessonScreenController::playDubiousKeyInstruction()
{
    const std::optional<DubiousInstruction> instruction =
        dubiousInstructionOf(DubiousInstructionChoice::current(), dubiousKeys_);
    // When the current choice gives no instruction for these keys, the step is skipped.
    if (!instruction) {
        startOrPrompt();
        return;
    }
    stopPlayer(LessonPlayer::dubiousInstruction);
    playThen(LessonPlayer::dubiousInstruction, Constants::getDubiousInsAudioFilePath(), instruction->audio,
             instruction->text, [this] { startOrPrompt(); });
}

void WelcomeToSublessonScreenController::startOrPrompt()
{
    // Auto-start sub-lessons schedule the route change and never show the prompt; the others mark
    // the prompt shown before it plays.
    if (autoStartLesson_) {
        scheduleRouteChange();
        return;
    }
    pressEnterPromptShown.set(true);
    playPressEnterPrompt();
}

void WelcomeToSublessonScreenController::playPressEnterPrompt()
{
    // The text is looked up by the upper-cased course language; an unknown language gives an empty
    // text.
    const QString text =
        Constants().pressEnterTexts.value(Constants::loadedCourseLanguage.toUpper()).value_or(QString());
    // No continuation is passed, so the prompt ends the sequence and nothing is armed after it.
    playThen(LessonPlayer::pressEnter, Constants::getCharacterAudioFilePath(),
             pressEnterPromptAudio(Constants::otherMasterCharactersTableData), text, {});
}

void WelcomeToSublessonScreenController::playThen(LessonPlayer role, const QString& folder, const QString& fileName,
                                                  const QString& text, Step next)
{
    const std::shared_ptr<AudioPlayer> player = players_.get(role);
    // A player that is not live is left alone and next never runs.
    if (!players_.isLive(role))
        return;
    stopPlayer(role);
    // Only a non-empty next is armed; the armed step stops the role's player, releasing its
    // subscription, before running next.
    if (next)
        arm(role, [this, role, next] {
            stopPlayer(role);
            next();
        });
    // A fresh engine per call, so earlier global speech is stopped before this prompt speaks.
    playRecordingOrSpeak(player, newGlobalTts(),
                         {folder, fileName, text, CommonFunctionUtil::shared().getForCurrentLanguageTTS(false)});
}

void WelcomeToSublessonScreenController::arm(LessonPlayer role, Step next)
{
    const std::shared_ptr<AudioPlayer> player = players_.get(role);
    auto pending = std::make_shared<Step>(std::move(next));
    // Assigning to armed_[role] replaces any subscription already held for that role.
    armed_[role] = player->onPlayerStateChanged(guard_.wrap([pending](PlayerState state) {
        if (state != PlayerState::completed || !*pending)
            return;
        // std::exchange empties the step before it runs, so a second completed state finds it
        // empty and returns: it runs at most once.
        const Step run = std::exchange(*pending, nullptr);
        run();
    }));
}

void WelcomeToSublessonScreenController::stopPlayer(LessonPlayer role)
{
    // A stopped playback never continues the sequence.
    armed_.erase(role);
    players_.stop(role);
}

std::shared_ptr<TextToSpeech> WelcomeToSublessonScreenController::newGlobalTts()
{
    // The new engine is made first and the previous one stopped, so globalTts_ holds only the
    // newest.
    auto engine = services_.screen.services.speech->createSpeech();
    if (globalTts_)
        globalTts_->stop();
    globalTts_ = engine;
    return engine;
}

void WelcomeToSublessonScreenController::stopSpeech()
{
    progressTts_->stop();
    if (globalTts_)
        globalTts_->stop();
}

void WelcomeToSublessonScreenController::buttonGetFocused(bool hasFocus)
{
    // Losing the focus, or a disposed controller, does nothing; otherwise the instruction and any
    // earlier prompt are cut off and the prompt plays anew.
    if (!hasFocus || disposed_)
        return;
    stopPlayer(LessonPlayer::subLessonInstruction);
    stopPlayer(LessonPlayer::pressEnter);
    playPressEnterPrompt();
}

}  // namespace tavrinex
