#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/line_editing_test_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/preloaded_text.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

TestPolicy lineEditingTestPolicy()
{
    TestPolicy policy = testPolicy();
    policy.textBox.boxWidth = 600;
    policy.textBox.multiLine = true;
    policy.textBox.boxOnlyWithTaskText = true;
    policy.textBox.spellsWithF7 = false;
    policy.textBox.showsSubTaskSuccessText = false;
    // A danda ends nearly every line; hearing it removed at each join says nothing useful.
    policy.textBox.silentRemovals = {u"।"_s};
    policy.textBox.lesson.extraPlayers = {LessonPlayer::beep};
    return policy;
}

}  // namespace

LineEditingTestController::LineEditingTestController(LessonServices& services, ScreenContext& screen,
                                                     LessonSettings settings)
    : TestFlow(services, screen, lineEditingTestPolicy(), std::move(settings))
{
}

bool LineEditingTestController::isRightAnswer(const SubTaskTableData& subTask, const QString& box)
{
    const QString answer = lineEditingAnswer(box);
    const QString expected = subTask.expectedInput.trimmed();
    logDeveloper(u"Expected input is "_s + expected + u" User input is "_s + answer);
    return answer == expected;
}

// Only a task's first sub-task shows the task: the box is then prepared from the task's text.
void LineEditingTestController::displayStep()
{
    if (record().task && record().subTask)
        prepareBox(*record().task, *record().subTask);
}

void LineEditingTestController::prepareBox(const TaskTableData& task, const SubTaskTableData& subTask)
{
    lineList_ = preloadedText(task).split(u'|');
    lastLineIndex_ = int(lineList_.size()) - 1;
    QStringList shown;
    for (const QString& line : lineList_)
        shown.append(line.trimmed());
    textBox().load(shown.join(u'\n'), subTask.startingCursorPos);
    // The first task starts on the sub-task's line, a later one on the first line.
    currentLineIndex_ = walk().taskIndex() == 0 ? subTask.startingCursorPos : 0;
}

// A later sub-task of the task starts on an empty box that has no cursor until a key types.
void LineEditingTestController::beforeNextRecord() { textBox().replaceText(QString()); }

void LineEditingTestController::keyDown(const KeyEvent& event, HeldModifiers held)
{
    const QString before = textBox().text();
    TestFlow::keyDown(event, held);
    followBoxLines(before);
}

bool LineEditingTestController::ownCommand(const QString& keyCode)
{
    const QString before = textBox().text();
    const bool ended = TestFlow::ownCommand(keyCode);
    followBoxLines(before);
    if (ended)
        return true;
    const bool down = keyCode == named_keys::arrowDown;
    if (!down && keyCode != named_keys::arrowUp)
        return false;
    moveLine(down);
    // Up and Down end the key-up here: no instruction cut, no pending answer, no double press.
    textBox().recordCursor();
    return true;
}

// Up and Down speak the lines as they now stand once an edit has changed them.
void LineEditingTestController::followBoxLines(const QString& before)
{
    if (textBox().text() != before)
        lineList_ = textBox().text().split(u'\n');
}

void LineEditingTestController::moveLine(bool down)
{
    if (down && currentLineIndex_ < lastLineIndex_)
        ++currentLineIndex_;
    else if (!down && currentLineIndex_ > 0)
        --currentLineIndex_;
    logDeveloper(u"current line number is "_s + QString::number(currentLineIndex_));
    // An index beyond the lines (a starting position past them) says nothing; the ends repeat.
    if (currentLineIndex_ >= 0 && currentLineIndex_ < lineList_.size())
        speech().speak({.text = lineList_[currentLineIndex_], .englishVoice = true});
}

}  // namespace tavrinex
