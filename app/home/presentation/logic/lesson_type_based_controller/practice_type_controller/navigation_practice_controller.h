#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/navigation_practice_view_state.h"

#include <optional>

namespace tavrinex {

// Moving through a menu of three boxes by keyboard. Each sub-task names a key and may name how
// many presses it takes (a double F4 is one answer of two presses); the highlighted box follows
// the sub-task's place in its task, not the keys. The first sub-task of the sub-lesson is an
// introduction that passes by itself once its instruction has been heard.
class NavigationPracticeController final : public LessonController<NavigationPracticeExtra> {
public:
    NavigationPracticeController(LessonServices& services, ScreenContext& screen,
                                 LessonSettings settings = courseLessonSettings());

    static LessonTypePolicy policy();
    // The box highlighted once the sub-task at this index of its task has been answered.
    static int highlightAfter(int subTaskIndex);

protected:
    void onInit() override;
    QString keyIdentity(const KeyEvent& event, HeldModifiers held) override;
    Judgement judge(const QString& pressedKeyCode) override;
    // No sound of the key: the right dialog at once.
    void rightStep(const QString& pressedKeyCode, std::function<void()> next) override;
    // A double F4 is an answer of two presses, never the way out.
    bool doublePress(const QString& keyCode) override;
    void cutInstruction() override;
    // While the introduction runs no key is judged.
    bool isAnswerKey(const QString& keyCode) override
    {
        return !introductionRunning() && LessonController::isAnswerKey(keyCode);
    }
    void subTaskInstructionEnded() override;
    NavigationPracticeExtra extraOnSuccess(const NavigationPracticeExtra& current) const override;
    NavigationPracticeExtra extraOnFresh(const NavigationPracticeExtra& current, const LessonRecord& next) const override;

private:
    // The first sub-task of the first task, before it has passed by itself.
    bool introductionRunning() const;
    QStringList boxLabels() const;

    std::optional<QString> courseLanguage_;
    bool isAutoMode_ = true;
    // Presses of the answer being judged: 2 for a double F4.
    int tapCount_ = 1;
};

}  // namespace tavrinex
