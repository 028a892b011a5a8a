/*
 * Runs the help-keys screen: construction registers a key handler and loads the current course's
 * key-stroke rows, publishing load progress through viewState and keeping a reordered copy in
 * keyStrokesList_. When a row takes the focus, its key name plays (recording, else speech) and the
 * key player's completion then plays its description; each new focus clears that pending
 * completion, so only the newest row goes on. F4 released twice within the tap window leaves the
 * screen. Every handler and timer callback goes through guard_, so none runs once dispose has
 * released it.
 */
#include "home/presentation/logic/key_strokes/key_strokes_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/content_file.h"
#include "core/util/content/recording_or_speech.h"
#include "core/util/keys/named_keys.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"
#include "platform/keyboard.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Wait after a successful load before focusFirstRow_ is called, so a screen that registers
// setFirstRowFocus within this time still receives the call.
constexpr std::chrono::milliseconds firstRowFocusDelay{500};

// "instruction" rows come first, each before the ones already there.
std::vector<OtherMasterKeyStrokesTableData> displayOrder(const std::vector<OtherMasterKeyStrokesTableData>& rows)
{
    // Rows named "instruction" (trimmed, any case) go to the front one by one, which reverses them
    // among themselves: A, i1, B, i2 becomes i2, i1, A, B.
    std::vector<OtherMasterKeyStrokesTableData> ordered;
    for (const OtherMasterKeyStrokesTableData& row : rows) {
        if (row.key.trimmed().toLower() == u"instruction"_s)
            ordered.insert(ordered.begin(), row);
        else
            ordered.push_back(row);
    }
    return ordered;
}

}  // namespace

QString keyStrokesAudioFolder(const QString& kind)
{
    // The course comes from LocalSfStorage; with none stored, or when courseContentFolder yields
    // nothing, the folder is the empty text.
    const std::optional<QString> stored = LocalSfStorage().getCurrentCourseLanguage();
    if (!stored)
        return {};
    return courseContentFolder(AppDirectories::applicationSupport(), stored->trimmed().toLower(),
                               {u"keystrokes"_s, u"audios"_s, kind})
        .value_or(QString());
}

KeyStrokesController::KeyStrokesController(Services services, std::function<void()> onExit)
    : services_(services),
      onExit_(std::move(onExit)),
      tapTracker_(services.clock, doubleTapWindow),
      players_(services.audioPlayers, {LessonPlayer::helpKeyName, LessonPlayer::helpKeyDescription}),
      tts_(services.speech.createSpeech())
{
    // The handler is wrapped by guard_, so key events that arrive after dispose do nothing.
    keyHandler_ = services_.keyboard.addHandler(guard_.wrap([this](const KeyEvent& event) { onKeyPressedByUser(event); }));
    fetchKeyStrokesData();
}

KeyStrokesController::~KeyStrokesController() { dispose(); }

void KeyStrokesController::fetchKeyStrokesData()
{
    // A second call while a load is under way is logged and ignored.
    if (viewState.value().loading) {
        logDeveloper(u"fetchKeyStrokesData :- Already busy in fetching data"_s);
        return;
    }
    viewState.set({.started = true, .loading = true});
    try {
        const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
        // Without a course language, no rows are read and no focus is scheduled.
        if (!courseLanguage) {
            logDeveloper(u"No course language: no help keys to show"_s);
            return;
        }
        const std::vector<OtherMasterKeyStrokesTableData> rows =
            FetchKeyStrokesDataUsecase(services_.repository).call(*courseLanguage);
        keyStrokesList_ = displayOrder(rows);
        // viewState receives the rows in fetched order; the display order lives only in
        // keyStrokesList_.
        viewState.set({.started = true, .loading = false, .loadedOk = true, .keyStrokes = rows});
        // The timer callback checks focusFirstRow_ when it fires, not when it is scheduled, and is
        // skipped for an empty list.
        focusTimer_ = services_.scheduler.runAfter(firstRowFocusDelay, guard_.wrap([this] {
            if (focusFirstRow_ && !keyStrokesList_.empty())
                focusFirstRow_();
        }));
    } catch (const std::exception& error) {
        logDeveloper(u"The help keys cannot be read: "_s + QString::fromUtf8(error.what()));
        viewState.set({.started = true, .loading = false, .loadedOk = false});
    }
}

void KeyStrokesController::speakCurrentInstruction(std::size_t index)
{
    // Ignored once the screen is being left and for an index past the list, for example index 5 of
    // a 5-row list.
    if (leaving_ || index >= keyStrokesList_.size())
        return;
    // Only the newest row's key name leads to its description.
    completions_.clear();
    // Anything still sounding for an earlier row is stopped before this row's key name starts, so
    // two rows never overlap.
    players_.stopAll();
    stopSpeech();
    playKeySound(index);
}

void KeyStrokesController::playKeySound(std::size_t index)
{
    const OtherMasterKeyStrokesTableData& row = keyStrokesList_[index];
    // When the key-name player completes, the key player is stopped and the same row's description
    // follows.
    completions_.arm(players_.get(LessonPlayer::helpKeyName), [this, index] {
        players_.stop(LessonPlayer::helpKeyName);
        playDescriptionSound(index);
    });
    playOrSpeak(LessonPlayer::helpKeyName, keyStrokesAudioFolder(u"keys"_s), row.keyAudio, row.key);
}

void KeyStrokesController::playDescriptionSound(std::size_t index)
{
    const OtherMasterKeyStrokesTableData& row = keyStrokesList_[index];
    playOrSpeak(LessonPlayer::helpKeyDescription, keyStrokesAudioFolder(u"descriptions"_s), row.descriptionAudio, row.description);
}

void KeyStrokesController::playOrSpeak(LessonPlayer role, const QString& folder, const QString& fileName,
                                       const QString& text)
{
    // A player that is no longer live, for example after releaseAll, plays nothing.
    if (!players_.isLive(role))
        return;
    players_.stop(role);
    // A fallback speaks on an engine of its own.
    stopSpeech();
    // The previous engine is stopped and a new one is created for each sound, so stopSpeech always
    // reaches the engine now speaking.
    tts_ = services_.speech.createSpeech();
    playRecordingOrSpeak(players_.get(role), tts_, {folder, fileName, text, CommonFunctionUtil::shared().getForCurrentLanguageTTS(false)});
}

void KeyStrokesController::onKeyPressedByUser(const KeyEvent& event)
{
    // Only key releases are counted as taps.
    if (event.type != KeyEvent::Type::Up)
        return;
    // The tracker answers with the key's text when this release is the second one within
    // doubleTapWindow.
    const std::optional<QString> doubleTap = tapTracker_.press(QString::number(event.logicalKey), TimerHandle());
    if (doubleTap == named_keys::f4)
        exitFromCurrentPage();
}

void KeyStrokesController::exitFromCurrentPage()
{
    // leaving_ makes the exit run once; speakCurrentInstruction also checks it.
    if (leaving_)
        return;
    leaving_ = true;
    // The handler is cancelled first, so no further key event starts the exit again while the
    // audio is released, onExit_ runs and the screen is popped.
    keyHandler_.cancel();
    logDeveloper(u"Key Stroke screen keyboard is disposed"_s);
    disposeAudioObjects();
    if (onExit_)
        onExit_();
    services_.navigator.pop();
}

void KeyStrokesController::disposeAudioObjects()
{
    completions_.clear();
    players_.releaseAll();
    stopSpeech();
}

void KeyStrokesController::stopSpeech()
{
    if (tts_)
        tts_->stop();
}

void KeyStrokesController::dispose()
{
    // Releasing the guard first stops every wrapped callback before the timer, the handler and the
    // audio objects are torn down.
    guard_.release();
    focusTimer_.cancel();
    keyHandler_.cancel();
    disposeAudioObjects();
}

}  // namespace tavrinex
