/*
 * Implements the delayed announcer. play silences what is playing, cancels any pending timer and
 * schedules sayName after nameDelay. sayName chooses between the recording and the spoken text
 * through playRecordingOrSpeak. For the first row's recording, it hooks a one-shot player watcher
 * that plays the press-Enter prompt. Each scheduled callback is wrapped in guard_ and also returns
 * early once the player is released.
 */
#include "home/presentation/logic/lesson_list/lesson_name_speech.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/recording_or_speech.h"
#include "core/util/session/constant.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

bool hasRecording(const QString& nameAudio)
{
    return !nameAudio.isEmpty() && nameAudio != QStringLiteral("null");
}

}  // namespace

LessonNameSpeech::LessonNameSpeech(Scheduler& scheduler, std::shared_ptr<AudioPlayer> player,
                                   std::shared_ptr<TextToSpeech> speech)
    : scheduler_(scheduler), player_(std::move(player)), speech_(std::move(speech))
{
}

LessonNameSpeech::~LessonNameSpeech()
{
    // The guard is released before the timer and the watcher are cancelled.
    guard_.release();
    lessonNameTimer_.cancel();
    pressEnterWatcher_.cancel();
}

void LessonNameSpeech::play(int index, const QString& text, const QString& nameAudio)
{
    silence();
    // A newer play cancels the older timer, so during fast focus moves only the last row is
    // spoken.
    lessonNameTimer_.cancel();
    lessonNameTimer_ = scheduler_.runAfter(nameDelay, guard_.wrap([this, index, text, nameAudio] {
        if (!playerReleased())
            sayName(index, text, nameAudio);
    }));
}

void LessonNameSpeech::say(const QString& message) { play(-1, message, QString()); }

void LessonNameSpeech::cancel()
{
    lessonNameTimer_.cancel();
    silence();
}

void LessonNameSpeech::silence()
{
    speech_->stop();
    if (player_->state() == PlayerState::playing)
        player_->stop();
}

void LessonNameSpeech::sayName(int index, const QString& text, const QString& nameAudio)
{
    player_->stop();
    speech_->stop();
    const QString folder = Constants::getLessonNameAudio();
    // A recording is used only when the row names one and the name-audio folder is set.
    const bool recorded = hasRecording(nameAudio) && !folder.isEmpty();
    // Only index 0 gets the prompt. say passes -1, so messages never trigger it.
    if (recorded && index == 0)
        playPressEnterPromptAfterThisSound();
    // Without a recording the text is spoken; so is a recording that cannot be read or played.
    playRecordingOrSpeak(player_, speech_,
                         Prompt{folder, recorded ? nameAudio : QStringLiteral("null"), text,
                                CommonFunctionUtil::shared().getForCurrentLanguageTTS(false)});
}

// The next sound of the player to end is followed by the prompt, once.
void LessonNameSpeech::playPressEnterPromptAfterThisSound()
{
    // Replaces any earlier watcher, ignores every state except completed, and cancels itself on
    // the first completion.
    pressEnterWatcher_ = player_->onPlayerStateChanged(guard_.wrap([this](PlayerState state) {
        if (state != PlayerState::completed)
            return;
        pressEnterWatcher_.cancel();
        if (!playerReleased())
            playPressEnterPrompt();
    }));
}

void LessonNameSpeech::playPressEnterPrompt()
{
    const QString path = Constants::getAudioPathPressEnterToMoveForward();
    // Splits the path after its last backslash, so "a\b\c.mp3" gives the folder "a\b\" and the
    // file "c.mp3". With no backslash, lastIndexOf gives -1, folderEnd becomes 0, and the whole
    // path is the file name.
    const qsizetype folderEnd = path.lastIndexOf(QLatin1Char('\\')) + 1;
    try {
        player_->play(CommonFunctionUtil::shared().getFileFromPath(path.left(folderEnd), path.mid(folderEnd)));
    } catch (const AppError& error) {
        logDeveloper(QStringLiteral("Exception occur in playLessonNameAudio in lesson list controller ") +
                     error.message());
    }
}

bool LessonNameSpeech::playerReleased() const { return player_->state() == PlayerState::released; }

}  // namespace tavrinex
