/*
 * Tests parseJsonDocument: it keeps member order, keeps integers apart from reals, and throws on
 * malformed text with a message that starts "Invalid JSON document: ". It also rejects nesting
 * past maxJsonNestingDepth with a message of its own, checked before the parse proper.
 */
#include "core/util/http/json_document.h"

#include "support/qstring_printer.h"
#include "support/thrown_message.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrinex {
namespace {

using namespace Qt::StringLiterals;
using testing::thrownMessage;

// For example, nested(3, "x") gives "[[[x]]]".
std::string nested(int depth, const std::string& inner = {})
{
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDocumentTest, KeepsMemberOrderAndTellsIntegersFromReals)
{
    const JsonValue value = parseJsonDocument(R"( {"b": 1, "a": 2.0, "c": -3} )");
    // The dump keeps the order b, a, c and writes 2.0 as a real.
    EXPECT_EQ(value.dump(), R"({"b":1,"a":2.0,"c":-3})");
    EXPECT_TRUE(value["b"].is_number_integer());
    EXPECT_TRUE(value["a"].is_number_float());
}

TEST(JsonDocumentTest, MalformedTextFails)
{
    // The NUL case is given an explicit length of 9, so the NUL inside the quotes is kept rather
    // than ending the string.
    const std::string cases[] = {
        "",
        "   ",
        R"({"lessons": [{"id": 1)",
        R"({"lessons": []} trailing)",
        R"({'lessons': []})",
        R"({"lessons": [],})",
        R"({"a": NaN})",
        R"({"a": 1e999})",
        "{\"a\": \"\xff\xfe\"}",
        "{\"a\": \"line\nbreak\"}",
        std::string("{\"a\": \"\0\"}", 9),
    };
    for (const std::string& text : cases) {
        const auto message = thrownMessage([&] { parseJsonDocument(text); });
        ASSERT_TRUE(message.has_value()) << text;
        EXPECT_TRUE(message->startsWith(u"Invalid JSON document: "_s)) << message->toStdString();
    }
}

TEST(JsonDocumentTest, NestingIsBoundedBeforeParsing)
{
    const QString tooDeep = u"JSON document nests deeper than 128 levels"_s;
    // Exactly the maximum depth parses, and one level more fails.
    EXPECT_NO_THROW(parseJsonDocument(nested(maxJsonNestingDepth)));
    EXPECT_EQ(thrownMessage([&] { parseJsonDocument(nested(maxJsonNestingDepth + 1)); }), tooDeep);
    // A million unclosed brackets fail with the depth message rather than as malformed, which
    // shows depth is checked first.
    EXPECT_EQ(thrownMessage([&] { parseJsonDocument(std::string(1'000'000, '[')); }), tooDeep);
    // Braces count toward the depth just as brackets do.
    EXPECT_EQ(thrownMessage([&] { parseJsonDocument(std::string(500'000, '{') + "\"a\":"); }), tooDeep);
    // Brackets inside texts, escaped quotes included, are not nesting.
    EXPECT_NO_THROW(parseJsonDocument(nested(maxJsonNestingDepth, R"("\"[[[\\" ,"{{{")")));
}

}  // namespace
}  // namespace tavrinex
