/*
 * Sets up the line navigation test on NavigationTestFlow. The box shows the task's pieces one per
 * line, while lineList_ keeps the raw pieces for speech. Up and Down move a line index that is
 * started at the sub-task's start position and reset whenever the text is put back. The base flow
 * judges Enter by the cursor alone.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/line_navigation_test_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/preloaded_text.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

NavigationTestPolicy lineNavigationTestPolicy()
{
    // Differs from the shared navigation policy in these ways: no extra players, a modifier
    // release skipped only after Shift, a multi-line box shown only with task text, Tab refocusing
    // the box, and hidden success text.
    NavigationTestPolicy policy = navigationTestPolicy();
    TextBoxPolicy& box = policy.test.textBox;
    box.lesson.modifierRelease = ModifierRelease::skippedAfterShift;
    box.lesson.extraPlayers = {};
    box.boxWidth = 500;
    box.multiLine = true;
    box.boxOnlyWithTaskText = true;
    box.tab = TabKey::focusIfLost;
    box.successTextPlace = SuccessTextPlace::hidden;
    policy.keyPrefix = NavigationKeyPrefix::shiftOnly;
    // Up and Down keep the box, so moving through the lines does not reset the cursor or the line
    // index.
    policy.keysKeepingTheBox = {QString(named_keys::enter), QString(named_keys::arrowUp),
                                QString(named_keys::arrowDown)};
    return policy;
}

}  // namespace

LineNavigationTestController::LineNavigationTestController(LessonServices& services, ScreenContext& screen,
                                                           LessonSettings settings)
    : NavigationTestFlow(services, screen, lineNavigationTestPolicy(), std::move(settings))
{
}

QString LineNavigationTestController::boxTextOf(const TaskTableData& task) const
{
    QStringList shown;
    // Example: "ab | cd" becomes "ab\ncd".
    for (const QString& line : preloadedText(task).split(u'|'))
        shown.append(line.trimmed());
    return shown.join(u'\n');
}

void LineNavigationTestController::displayStep()
{
    if (!record().subTask)
        return;
    // A later sub-task of the task starts on the emptied box, which is not shown.
    if (!record().task)
        return textBox().setBox(QString(), 0);
    // The split is not trimmed, so speech keeps each piece's blanks.
    lineList_ = preloadedText(*record().task).split(u'|');
    putTextBack();
}

void LineNavigationTestController::putTextBack()
{
    if (!record().subTask)
        return;
    // The line index is set from the same start as the cursor, so a start of 2 begins on the third
    // line.
    const int start = startOf(*record().subTask);
    textBox().setBox(record().task ? boxTextOf(*record().task) : QString(), start);
    currentLineIndex_ = start;
}

bool LineNavigationTestController::navigationKey(const QString& keyCode)
{
    const bool down = keyCode == named_keys::arrowDown;
    if (!down && keyCode != named_keys::arrowUp)
        return false;
    // Example: with three lines and an index of 5, Down stays at 5 and Up goes to 4, saying
    // nothing until the index reaches 2. An empty list gives -1 here, so Down never moves.
    const int lastLine = int(lineList_.size()) - 1;
    if (down && currentLineIndex_ < lastLine)
        ++currentLineIndex_;
    else if (!down && currentLineIndex_ > 0)
        --currentLineIndex_;
    logDeveloper(u"current line number is "_s + QString::number(currentLineIndex_));
    if (currentLineIndex_ >= 0 && currentLineIndex_ < lineList_.size()) {
        logDeveloper(lineList_[currentLineIndex_]);
        // As stored, blanks and all; an empty line says nothing.
        speech().speak({.text = lineList_[currentLineIndex_], .englishVoice = true});
    }
    // Up and Down go on to the common steps; they are no answer.
    return false;
}

}  // namespace tavrinex
