/*
 * Sentence practice on the text-box lesson layer: the policy starts from word practice's and
 * widens the box, the answer is the box's exact text, and the course read once at construction
 * decides which key events the lesson consumes.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/sentence_practice_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/practice_judgement.h"

namespace tavrinex {
namespace {

// True only for the course codes en_mr, en and en_hi, compared case-folded; no course at all reads
// as an empty code and so gives false.
bool leavesKeysUnconsumed(const std::optional<QString>& course)
{
    const QString code = course.value_or(QString()).toLower();
    return code == u"en_mr" || code == u"en" || code == u"en_hi";
}

}  // namespace

SentencePracticeController::SentencePracticeController(LessonServices& services, ScreenContext& screen,
                                                       LessonSettings settings)
    : TextBoxLessonController(services, screen, policy(), std::move(settings)),
      englishCourse_(leavesKeysUnconsumed(CommonFunctionUtil::shared().getCurrentCourseLanguage()))
{
}

TextBoxPolicy SentencePracticeController::policy()
{
    TextBoxPolicy policy = wordPracticePolicy();
    policy.boxWidth = 600;
    policy.largeSubTaskSuccessText = false;
    policy.answerShownThroughSuccess = false;
    policy.lesson.stopInstructionPlayersFirst = true;
    return policy;
}

// The pressed key plays no part; only the box's whole text against the record decides.
Judgement SentencePracticeController::judge(const QString&) { return judgeExactText(record(), textBox().text()); }

// Outside those courses every key is consumed. Within them a key-up is consumed unless it reached
// the end, and a key-down only when it is no auto-repeat and its label is one character, so a
// single letter is consumed while a held key or a longer label is not.
bool SentencePracticeController::keyConsumed(const KeyEvent& event, bool reachedEnd) const
{
    if (!englishCourse_)
        return true;
    if (event.type == KeyEvent::Type::Up)
        return !reachedEnd;
    return !event.repeat && event.label.size() == 1;
}

}  // namespace tavrinex
