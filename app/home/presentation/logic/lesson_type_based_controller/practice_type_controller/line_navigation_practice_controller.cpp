/*
 * Loads a line list once and moves a line index through it on Up and Down. On the first record
 * that holds a task, displayStep fills lineList_ from that task's preloaded text and shows the
 * trimmed lines joined by newlines, cursor at 0. rightAnswer moves currentLineIndex_, and
 * speakLine speaks the untrimmed line at that index.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/line_navigation_practice_controller.h"

#include "core/util/content/content_text.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

LineNavigationPracticeController::LineNavigationPracticeController(LessonServices& services, ScreenContext& screen,
                                                                   LessonSettings settings)
    : TextBoxPracticeController(services, screen, policy(), std::move(settings))
{
}

TextBoxPolicy LineNavigationPracticeController::policy()
{
    TextBoxPolicy policy = textBoxPracticePolicy();
    policy.boxWidth = 600;
    policy.multiLine = true;
    policy.boxOnlyWithTaskText = true;
    return policy;
}

void LineNavigationPracticeController::displayStep()
{
    // Splitting a string always yields at least one part, so once filled, lineList_ is never
    // reloaded.
    if (!lineList_.isEmpty() || !record().task)
        return;
    lineList_ = contentText(record().task->preloadedText).split(u'|');
    QStringList shown;
    for (const QString& line : lineList_)
        shown.append(line.trimmed());
    textBox().setBox(shown.join(u'\n'), 0);
}

void LineNavigationPracticeController::rightAnswer(const QString& pressedKeyCode)
{
    // With three lines, lastLine is 2: Down at index 2 or Up at index 0 beeps and leaves the index
    // as it is.
    const int lastLine = int(lineList_.size()) - 1;
    const bool down = pressedKeyCode == named_keys::arrowDown;
    // Any other right key changes nothing and says nothing.
    if (!down && pressedKeyCode != named_keys::arrowUp)
        return;
    if (down ? currentLineIndex_ >= lastLine : currentLineIndex_ <= 0)
        return typedTextSpeech().playBeepSound();
    currentLineIndex_ += down ? 1 : -1;
    speakLine();
}

void LineNavigationPracticeController::speakLine()
{
    // Untrimmed: its length sets the speech rate. An empty line completes at once, silently.
    speech().speak({.text = lineList_[currentLineIndex_]});
}

}  // namespace tavrinex
