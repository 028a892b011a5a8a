#pragma once

#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/expected_key_code.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_key_identity.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_key_steps.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_policy.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/typed_text_speech.h"

namespace tavrinex {

// A lesson answered in a text box: the lesson core with the box, its typing and editing keys and
// their speech. The box is emptied after every judged answer; a type adds its judgement.
template <typename Extra = NoLessonExtra>
class TextBoxLessonController : public LessonController<Extra> {
    using Base = LessonController<Extra>;

public:
    TextBoxLessonController(LessonServices& services, ScreenContext& screen, TextBoxPolicy policy,
                            LessonSettings settings)
        : Base(services, screen, policy.lesson, std::move(settings)),
          textBoxPolicy_(std::move(policy)),
          typedText_({.scheduler = services.scheduler,
                      .speechFactory = services.speech,
                      .players = this->players(),
                      .speech = this->speech(),
                      .characterVoice = this->characterVoice(),
                      .characters = this->settings().character,
                      .speechSettings = this->settings().speech,
                      .removedTextPunctuationNames = policy.removedTextPunctuationNames}),
          courseLanguage_(CommonFunctionUtil::shared().getCurrentCourseLanguage()),
          keySteps_(services.scheduler, box_, typedText_, textBoxPolicy_, courseLanguage_)
    {
        // The box has the focus from the start, so it has a cursor.
        box_.placeCursorIfNone();
    }

    TextBoxModel& textBox() { return box_; }
    const TextBoxPolicy& textBoxPolicy() const { return textBoxPolicy_; }
    // The stored course language as the lesson began.
    const std::optional<QString>& courseLanguage() const { return courseLanguage_; }

protected:
    TypedTextSpeech& typedTextSpeech() { return typedText_; }
    TextBoxKeySteps& textBoxKeySteps() { return keySteps_; }

    // Released keys are named with Control too, so Ctrl+Enter is no answer and Ctrl+Left is a word move.
    QString keyIdentity(const KeyEvent& event, HeldModifiers held) override
    {
        return textBoxKeyIdentity(event, held, courseLanguage_);
    }
    void keyDown(const KeyEvent& event, HeldModifiers held) override { keySteps_.keyDown(event, held); }
    bool ownCommand(const QString& keyCode) override
    {
        const bool helpKeysOpen =
            keyCode == named_keys::f1 && !Constants::keyboardBlocked && !Constants::evaluationInProgress;
        if (keySteps_.keyUp(keyCode, helpKeysOpen))
            return true;
        if (textBoxPolicy_.spellsWithF7 && !helpKeysOpen) {
            this->players().stop(LessonPlayer::spellWord);
            if (keyCode == named_keys::f7)
                spellExpectedInput();
        }
        return false;
    }
    void keyUpDone() override { keySteps_.keyUpDone(); }
    void onDispose() override
    {
        keySteps_.dispose();
        typedText_.dispose();
    }
    // No character sound at the answer: each was heard as it was typed.
    void rightStep(const QString&, std::function<void()> next) override
    {
        this->callRightWrongDialogWithAudio(true, [this, next = std::move(next)] {
            box_.clearList();
            if (!textBoxPolicy_.answerShownThroughSuccess)
                box_.clearBox();
            next();
        });
    }
    void afterWrongDialog() override { emptyBox(); }
    void afterTooManyAttempts() override { emptyBox(); }
    // The typed word stays in view through the success, until the next step.
    void afterSuccess(WalkCase next) override
    {
        if (next == WalkCase::lastSubTask)
            box_.clearBox();
    }
    void beforeNextRecord() override { box_.clearBox(); }
    // F7 spells the expected answer; it is an answer itself only to a sub-task asking for F7.
    bool isAnswerKey(const QString& keyCode) override
    {
        if (textBoxPolicy_.spellsWithF7 && keyCode == named_keys::f7 && !expectsKey(keyCode))
            return false;
        return anyKeyAnswers() || Base::isAnswerKey(keyCode);
    }
    // While true every key is an answer, not only the policy's.
    virtual bool anyKeyAnswers() const { return false; }

private:
    bool expectsKey(const QString& keyCode) const
    {
        return this->record().subTask && expectedKeyCode(this->record().subTask->expectedInput) == keyCode;
    }

    // F7, also while blocked: the expected answer word by word and character by character.
    void spellExpectedInput()
    {
        this->taps().setExecuteWork(false);
        if (!this->record().subTask)
            return;
        const auto player = this->players().renew(LessonPlayer::spellWord);
        spellSpeech_ = this->services().speech.createSpeech();
        this->shortcuts().spellWord(spellSpeech_, this->record().subTask->expectedInput.trimmed(),
                                    [this] { this->setTimerForIdleScenario(); }, player);
    }

    void emptyBox()
    {
        box_.clearList();
        box_.clearBox();
    }

    TextBoxPolicy textBoxPolicy_;
    TextBoxModel box_;
    TypedTextSpeech typedText_;
    std::optional<QString> courseLanguage_;
    TextBoxKeySteps keySteps_;
    std::shared_ptr<TextToSpeech> spellSpeech_;
};

}  // namespace tavrinex
