/*
 * Tests contentText, which turns "null" in any letter case into empty text and keeps all other
 * text as is, blanks included, so " null" stays. It also tests namesRecording, which is true
 * exactly when that cleaned text is not empty.
 */
#include "core/util/content/content_text.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

TEST(ContentTextTest, NullInAnyCaseIsNoValueAndEveryOtherTextStays)
{
    const struct {
        QString column;
        QString text;
    } cases[] = {{"null", ""},         {"NULL", ""},          {"Null", ""},
                 {"", ""},             {" null", " null"},    {"nullable", "nullable"},
                 {"किताब", "किताब"}, {"Press Enter", "Press Enter"}};
    for (const auto& c : cases) {
        EXPECT_EQ(contentText(c.column), c.text) << c.column.toStdString();
        EXPECT_EQ(namesRecording(c.column), !c.text.isEmpty()) << c.column.toStdString();
    }
}

}  // namespace
}  // namespace tavrinex
