#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_flow.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/navigation_test_key_identity.h"

#include <QStringList>

#include <optional>

namespace tavrinex {

// How a navigation test differs from the others on the common navigation frame.
struct NavigationTestPolicy {
    TestPolicy test;
    NavigationKeyPrefix keyPrefix = NavigationKeyPrefix::shiftWins;
    // How far the cursor may stand from the expected position and still be right.
    int tolerance = 0;
    // The keys whose key-up leaves the box as the key made it; every other key puts it back.
    QStringList keysKeepingTheBox;
};

// The test policy with what the navigation tests share: nothing is typed into the box, which
// keeps its text through a task's sub-tasks; Control and Shift key-ups are followed by their own
// release, which is skipped; no F7.
NavigationTestPolicy navigationTestPolicy();

// A test answered by moving the cursor through a task's text: each sub-task starts with the
// cursor at its startingCursorPos, every key-up but the type's own puts the task's text back
// (whatever the box's editing did on the key-down), and Enter hands in the cursor position.
// A first sub-task starting beyond its task's text fails the load; later ones are clamped.
class NavigationTestFlow : public TestFlow {
public:
    static constexpr char loadErrorText[] = "The first sub-task starts beyond its task's text";

protected:
    NavigationTestFlow(LessonServices& services, ScreenContext& screen, NavigationTestPolicy policy,
                       LessonSettings settings);

    // The box's text for a task (its preloaded text trimmed, by default).
    virtual QString boxTextOf(const TaskTableData& task) const;
    // Puts back the running task's text with the cursor at the selection's base.
    virtual void putTextBack();
    // A type's own key-up steps, before the text is put back; true when the key-up ends there.
    virtual bool navigationKey(const QString&) { return false; }

    // The sub-task's starting position, clamped into int (the box clamps it to its text).
    static int startOf(const SubTaskTableData& subTask);
    // No key puts the text back once the sub-lesson's last answer is being judged: the box is
    // emptied as its success begins.
    bool lastAnswerGiven() const;

    QString keyIdentity(const KeyEvent& event, HeldModifiers held) override;
    bool ownCommand(const QString& keyCode) override;
    void checkLoadedTasks(const TaskWalk& walk) override;
    // A sub-task starts on its task's text with the cursor at its own start.
    void displayStep() override;

private:
    bool isRightAnswer(const SubTaskTableData& subTask, const QString& box) final;

    std::optional<QString> courseLanguage_;
    NavigationKeyPrefix keyPrefix_;
    int tolerance_;
    QStringList keysKeepingTheBox_;
};

}  // namespace tavrinex
