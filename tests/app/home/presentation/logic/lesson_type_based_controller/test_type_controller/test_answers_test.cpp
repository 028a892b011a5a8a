#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

struct AnswerCase {
    const char* expected;
    const char* box;
    bool exactRight;
    bool editedRight;
};

TEST(TestAnswers, CharacterAndWordTestsTrimOnlyTheExpectedInputTheEditingTestIgnoresBlanks)
{
    const AnswerCase cases[] = {
        {" cat ", "cat", true, true},
        // The box is not trimmed in the exact tests.
        {"cat", " cat", false, true},
        {"Cat", "cat", false, false},
        {"cat", "", false, false},
        {"c a t", "cat", false, true},
        {"cat", " c a t ", false, true},
        // The learner's text is trimmed of a line break, the expected input is not.
        {"cat", "cat\n", false, true},
        {"cat\n", "cat", true, false},
        {"cat", "ca\tt", false, false},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " / " + c.box);
        EXPECT_EQ(isExactTestAnswer(QString::fromUtf8(c.expected), QString::fromUtf8(c.box)), c.exactRight);
        EXPECT_EQ(learnerTextOfEditingTest(QString::fromUtf8(c.box)) ==
                      expectedTextOfEditingTest(QString::fromUtf8(c.expected)),
                  c.editedRight);
    }
}

TEST(TestAnswers, TheLineEditingAnswerJoinsTheLinesOfTheTrimmedBox)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a\n\nb", "a |  | b"},
        // Outer blanks and line feeds go, inner lines keep theirs.
        {"\n  a \n b\n\n ", "a  |  b"},
        {"एक।\nदो।", "एक | दो।"},
        // A danda inside the last line stays; inside an earlier one it goes.
        {"क।ख\nग।घ", "कख | ग।घ"},
        {"", ""},
    };
    for (const auto& [box, answer] : cases) {
        SCOPED_TRACE(box);
        EXPECT_EQ(lineEditingAnswer(QString::fromUtf8(box)), QString::fromUtf8(answer));
    }
}

}  // namespace
}  // namespace tavrinex
