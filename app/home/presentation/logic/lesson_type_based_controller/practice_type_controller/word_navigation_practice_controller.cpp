/*
 * Word navigation practice on the text-box frame: displayStep puts the first task's text in the
 * box once, cursor at 0, and accepts that selection; each key is judged against the key identity
 * its sub-task names, a wrong one restores the accepted selection, and a right arrow at the text's
 * edge beeps.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_navigation_practice_controller.h"

#include "core/util/keys/kecode_mapping_german.h"
#include "core/util/keys/keycode_mapping.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/preloaded_text.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

// The control-arrow table is tried first with the trimmed name; a missing entry or a "null" value
// falls to the course's lower-case name table, German for course de. Nothing found gives none,
// which judgeAgainst receives as no expected key.
std::optional<QString> wordNavigationKeyCode(const QString& expectedInput)
{
    const QString expected = expectedInput.trimmed();
    if (const auto code = valueFor(KeyCodeMapping().controlArrowKeyCodeByName, expected); code && *code != u"null")
        return code;
    const auto course = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString()).toLower().trimmed();
    const TextTable byName = course == u"de" ? KeyCodeMappingGerman().keyCodeByLowerCaseName
                                             : KeyCodeMapping().keyCodeByLowerCaseName;
    return valueFor(byName, expected.toLower());
}

WordNavigationPracticeController::WordNavigationPracticeController(LessonServices& services, ScreenContext& screen,
                                                                   LessonSettings settings)
    : TextBoxPracticeController(services, screen, policy(), std::move(settings))
{
}

TextBoxPolicy WordNavigationPracticeController::policy()
{
    TextBoxPolicy policy = textBoxPracticePolicy();
    // Its speech is always in the course's voice.
    policy.lesson.englishVoice = false;
    policy.largeSubTaskSuccessText = true;
    // The beep at an edge is heard first; the dialog follows at once.
    policy.rightDialogDelay = std::chrono::milliseconds(0);
    return policy;
}

bool WordNavigationPracticeController::showsBox() const
{
    return textTask_ && !preloadedText(*textTask_).isEmpty();
}

void WordNavigationPracticeController::displayStep()
{
    // Only the first task ever sets the text; later records return at once, so the box keeps the
    // cursor the learner moved.
    if (textTask_ || !record().task)
        return;
    textTask_ = *record().task;
    textBox().setBox(preloadedText(*textTask_), 0);
    acceptSelection();
}

Judgement WordNavigationPracticeController::judgeAnswer(const QString& pressedKeyCode)
{
    return judgeAgainst(record().subTask ? wordNavigationKeyCode(record().subTask->expectedInput) : std::nullopt,
                        pressedKeyCode);
}

void WordNavigationPracticeController::rightAnswer(const QString&)
{
    const QString expected = record().subTask ? record().subTask->expectedInput : QString();
    // base is read from the box when the right key is handled: LeftArrow with base 0, or
    // RightArrow with base equal to the text length (11 in an 11-character text), beeps. The name
    // is compared untrimmed and case-sensitive here, unlike wordNavigationKeyCode.
    const int base = textBox().selection().base;
    if ((expected == u"LeftArrow" && base == 0) || (expected == u"RightArrow" && base == textBox().text().size()))
        typedTextSpeech().playBeepSound();
}

}  // namespace tavrinex
