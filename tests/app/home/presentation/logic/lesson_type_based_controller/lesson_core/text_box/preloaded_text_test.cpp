/*
 * Checks that preloadedText turns the stored lower-case "null" and a null string into an empty box
 * text and keeps any other value, case and blanks included, and that noPreloadedText is true
 * exactly when that box text is empty.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/preloaded_text.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

TEST(PreloadedTextTest, TheStoredNoValueGivesAnEmptyBoxAndAnyOtherTextIsKeptAsStored)
{
    const struct {
        QString stored;
        QString box;
    } cases[] = {
        {u"null"_s, QString()},
        {QString(), QString()},
        // Only the tables' own lower-case "null" means no text.
        {u"NULL"_s, u"NULL"_s},
        {u"  ab "_s, u"  ab "_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        TaskTableData task{};
        task.preloadedText = c.stored;
        EXPECT_EQ(preloadedText(task), c.box);
        EXPECT_EQ(noPreloadedText(task), c.box.isEmpty());
    }
}

}  // namespace
}  // namespace tavrinex
