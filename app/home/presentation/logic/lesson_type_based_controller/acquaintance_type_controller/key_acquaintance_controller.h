#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/f10_help_speech.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_group_progress.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/key_acquaintance_view_state.h"
#include "platform/observable.h"

#include <optional>
#include <vector>

namespace tavrinex {

// Lets the learner explore the keyboard one key group at a time: each key of the group is shown
// and named, any other key beeps, and a group whose every key was pressed is praised. The group
// "All the keys on the keyboard" is open exploration, which a double Enter ends with the whole
// lesson. No wrong answers and no shortcut keys; F10 shows and speaks a help text.
class KeyAcquaintanceController final : public LessonController<KeyAcquaintanceExtra> {
public:
    KeyAcquaintanceController(LessonServices& services, ScreenContext& screen,
                              LessonSettings settings = courseLessonSettings());
    ~KeyAcquaintanceController() override;

    static LessonTypePolicy policy();

    Observable<QString>& f10HelpText() { return f10HelpText_; }

protected:
    Judgement judge(const QString& pressedKeyCode) override;
    // A completed group: the praise 2 s later, then the walk.
    void rightStep(const QString& pressedKeyCode, std::function<void()> next) override;
    // getValueCorrespondingToExpectedInput: the keys the new sub-task accepts.
    void displayStep() override;
    // The F10 help text, shown by F10 and hidden by the next other key; F10 is judged too.
    bool ownCommand(const QString& keyCode) override;
    bool doublePress(const QString& keyCode) override;
    void onDispose() override;
    KeyAcquaintanceExtra extraOnFresh(const KeyAcquaintanceExtra& current, const LessonRecord& next) const override;

private:
    QString expectedInput() const;
    // Shows and names an accepted key; a key without a name is neither.
    void showKeySymbolWithSoundOnScreen(const QString& keyCode);
    void playBeepSound(std::function<void()> then = {});
    void setShowF10Text(bool show);
    // The end of open exploration: the lesson counts as completed, the next lesson opens.
    void endExploration();
    void after(std::chrono::milliseconds delay, std::function<void()> step);

    std::optional<QString> courseLanguage_;
    Observable<QString> f10HelpText_;
    bool isF10TextShown_ = false;
    key_acquaintance::KeyGroupProgress progress_;
    F10HelpSpeech f10Speech_;
    std::vector<TimerHandle> timers_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
