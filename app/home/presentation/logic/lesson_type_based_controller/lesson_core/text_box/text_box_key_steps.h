#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_policy.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/typed_text_speech.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <QString>

#include <optional>

namespace tavrinex {

// The text box's part of the lesson's one key pipeline: the box's own editing keys and the
// typing at key-down, and the key-up steps that come before the lesson's commands (Tab, the
// cursor and word speech, Backspace and Delete) and after them (the cursor record).
class TextBoxKeySteps {
public:
    TextBoxKeySteps(Scheduler& scheduler, TextBoxModel& box, TypedTextSpeech& speech, const TextBoxPolicy& policy,
                    std::optional<QString> courseLanguage);
    ~TextBoxKeySteps() { dispose(); }

    TextBoxKeySteps(const TextBoxKeySteps&) = delete;
    TextBoxKeySteps& operator=(const TextBoxKeySteps&) = delete;

    void keyDown(const KeyEvent& event, HeldModifiers held);
    // The steps before the commands; true when the key-up ends there (Ctrl+Left, Ctrl+Right).
    // helpKeysOpen: F1 will open the help keys, so the key-up goes no further.
    bool keyUp(const QString& keyCode, bool helpKeysOpen);
    // The end of a counted key-up.
    void keyUpDone();
    void dispose();

    // Typing on key-up: the released key's character, heard at once (keyCode) and inserted.
    void typeReleasedKey(const KeyEvent& event, HeldModifiers held, const QString& keyCode);
    // The list follows the box's Backspace or Delete and the removed text is heard; nothing
    // without a course language.
    void backspace();
    void deleteKey();
    // While paused, key-ups leave lastCursorOffset as it is.
    void pauseCursorRecord(bool paused) { cursorRecordPaused_ = paused; }

private:
    void type(const KeyEvent& event, HeldModifiers held);
    bool wordSpeech(const QString& keyCode);
    void cursorSpeech(const QString& keyCode, const TextBoxContent& before);

    Scheduler& scheduler_;
    TextBoxModel& box_;
    TypedTextSpeech& speech_;
    const TextBoxPolicy& policy_;
    std::optional<QString> courseLanguage_;
    int leftArrowAtStartCount_ = 0;
    int controlLeftAtStartCount_ = 0;
    bool cursorRecordPaused_ = false;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
