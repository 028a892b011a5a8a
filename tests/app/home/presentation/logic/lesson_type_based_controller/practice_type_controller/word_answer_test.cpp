/*
 * Checks isRightWordAnswer against a table of expected input, box text, the Enter key as a string,
 * and a course.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_answer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

TEST(WordAnswerTest, TheBoxIsJudgedAgainstTheExpectedInput)
{
    const QString enter = u"4294967309"_s;
    const struct {
        QString expected;
        QString box;
        QString course;
        bool right;
    } cases[] = {
        {u" cat "_s, u"cat"_s, u"EN"_s, true},
        {u" cat "_s, u"cat "_s, u"EN"_s, false},
        {u"Cat"_s, u"cat"_s, u"EN"_s, false},
        {u"आ की मात्रा"_s, u"ा"_s, u"HI"_s, true},
        {u"आ की मात्रा"_s, u"आ"_s, u"HI"_s, false},
        {u"Enter"_s, QString(), u"EN"_s, true},
        {u"enter"_s, QString(), u"HI"_s, true},
        {u"cat"_s, QString(), u"EN"_s, false},
        {u"   "_s, QString(), u"EN"_s, true},
        {u"   "_s, u" "_s, u"EN"_s, false},
    };
    // The expected input is trimmed but the box is not, and letter case counts. In HI the expected
    // phrase accepts ा but not आ. An empty box matches Enter, in either case of the word, and a
    // blank-only expected input matches only an empty box.
    for (const auto& c : cases) {
        SCOPED_TRACE((c.expected + u" / "_s + c.box).toStdString());
        EXPECT_EQ(isRightWordAnswer(c.expected, c.box, enter, c.course), c.right);
    }
}

}  // namespace
}  // namespace tavrinex
