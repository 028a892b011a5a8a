/*
 * Checks how navigationTestKeyIdentity prefixes an arrow's logical key number under each
 * NavigationKeyPrefix order. With both modifiers held, the winning one gives its letter; with only
 * one held, that one's letter shows. The exception is shiftOnly, which ignores Control and leaves
 * the bare number.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/navigation_test_key_identity.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

constexpr std::uint64_t leftKey = 4294968066;

TEST(NavigationTestKeyIdentity, EachOrderPicksItsPrefixWhenModifiersAreHeld)
{
    const KeyEvent left{.type = KeyEvent::Type::Up, .logicalKey = leftKey};
    struct Case {
        NavigationKeyPrefix order;
        HeldModifiers held;
        QString identity;
    };
    // Each order is tried first with both modifiers held, then with only one of them.
    const std::vector<Case> cases{
        {NavigationKeyPrefix::shiftWins, {.shift = true, .control = true}, "S4294968066"},
        {NavigationKeyPrefix::shiftWins, {.control = true}, "C4294968066"},
        {NavigationKeyPrefix::controlWins, {.shift = true, .control = true}, "C4294968066"},
        {NavigationKeyPrefix::controlWins, {.shift = true}, "S4294968066"},
        {NavigationKeyPrefix::shiftOnly, {.shift = true, .control = true}, "S4294968066"},
        {NavigationKeyPrefix::shiftOnly, {.control = true}, "4294968066"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity.toStdString());
        EXPECT_EQ(navigationTestKeyIdentity(left, c.held, QString("en_mr"), c.order), c.identity);
        // The arrows are no German typing keys: the same in the German course.
        EXPECT_EQ(navigationTestKeyIdentity(left, c.held, QString("DE"), c.order), c.identity);
    }
}

}  // namespace
}  // namespace tavrinex
