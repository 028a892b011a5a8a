#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_finisher.h"
#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"
#include "platform/scheduler.h"
#include "platform/text_to_speech.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace tavrinex {

// What a lesson hands its shortcut keys once: the screen's context and the controller's steps
// (plain callbacks, each run to its end before the next).
struct LessonShortcutContext {
    using Step = std::function<void()>;

    // Its navigator makes every route change; its services give the resume delay and the speech
    // of unrecorded spelling items.
    ScreenContext& screen;
    // The controller's release step: cancel the idle timer, stop and release every player,
    // stop every speech engine.
    Step disposeAudioObject;
    // Removes the screen's key handler.
    Step stopKeyboardListener;
    // Stops every player and speech engine without releasing them.
    Step stopCurrentPlayingAudio;
    // The controller's resume step after a page over it closes; may be absent.
    Step afterNextPagePopped;
    // Stops the idle prompt and its timer; absent where a screen has none.
    Step stopTimerAndAudioOfIdleScenario;
};

// The shortcut keys that every lesson screen shares: leave the lesson (F4), the help lesson
// (F8), restart (F9), the games or tests list (F10, F11), skip the sub-lesson (Shift+F2) and
// spell the expected text (F7). A lesson makes one with its context and hands it each shortcut
// key. The controller's steps run to their end one after the other, so the audio is silent and
// the key handler gone before the screen changes.
//
// Keep the instance while a shortcut runs: releasing it ends whatever is still to come (the
// return from a list, the rest of a skip or of a spelling).
class ShortcutKeyImplementation {
public:
    using Step = LessonShortcutContext::Step;
    // Ends the lesson whose last sub-lesson was skipped (Constants::moveToNextLesson).
    using LessonEnd = SubLessonFinisher::LessonEnd;

    explicit ShortcutKeyImplementation(LessonShortcutContext lesson);
    ~ShortcutKeyImplementation();

    ShortcutKeyImplementation(const ShortcutKeyImplementation&) = delete;
    ShortcutKeyImplementation& operator=(const ShortcutKeyImplementation&) = delete;

    // F4, F8, F9, F10 and F11 (key identity strings) do their shortcut; every other key does
    // nothing.
    void onShortCutKeyPressedByUser(const QString& keyCode);
    // Back to the lesson list; the lesson state stays for the list to set anew.
    void exitFromCurrentLesson();
    // Starts the help lesson; nothing before its sub-lessons are loaded.
    void moveToHelpLesson();
    // Starts the running lesson again at its first sub-lesson; its progress stays.
    void restartCurrentLesson();
    void stopCurrentPlayingAudios();
    // Records the running sub-lesson as completed with zero figures (unless savedAhead: its
    // record is on the device already) and opens the next one's welcome screen, or, after the
    // lesson's last, calls lessonEnd with the lesson's screen.
    void skipCurrentSublesson(LessonEnd lessonEnd, bool savedAhead = false);

    // Says each word of text and then each of its characters (UTF-16 units), the next item
    // when the player reports the last one completed. perItem runs before every item.
    void spellWord(std::shared_ptr<TextToSpeech> speech, const QString& text, Step perItem,
                   std::shared_ptr<AudioPlayer> player);
    // One item: its recording fileName in folder on player, or, when that cannot be played,
    // text spoken (after which player is reported completed). Nothing once player is released.
    void speak(const QString& text, const std::shared_ptr<TextToSpeech>& speech, const QString& folder,
               const QString& fileName, const std::shared_ptr<AudioPlayer>& player, const Step& perItem);

private:
    struct Spelling {
        QStringList items;
        qsizetype next = 0;
        std::shared_ptr<TextToSpeech> speech;
        Step perItem;
        std::weak_ptr<AudioPlayer> player;
    };

    void openGameAndTestList(LessonListCategory category);
    void returnFromGameAndTestList(const QVariant& result);
    void speakSpellingItem(const QString& item, const std::shared_ptr<AudioPlayer>& player);
    void onSpellingPlayerState(PlayerState state);
    void speakFirstItemInstead(const std::shared_ptr<AudioPlayer>& player);
    std::shared_ptr<TextToSpeech> newSpeech();

    LessonShortcutContext lesson_;
    Spelling spelling_;
    // Set when an item is asked for; a spelling moves on only at a completion that follows one.
    bool speechRequested_ = true;
    // The speech that stands in for the item's recording; kept while it speaks.
    std::shared_ptr<TextToSpeech> itemSpeech_;
    Subscription spellingListener_;
    TimerHandle resumeTimer_;
    SubLessonFinisher finisher_{lesson_.screen};
    LifetimeGuard guard_;
};

}  // namespace tavrinex
