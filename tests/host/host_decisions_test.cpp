/*
 * Table tests for the host's pure decision functions: scaling the initial window rectangle by DPI,
 * choosing title bar darkness from an optional light-theme value, choosing a console, and
 * converting UTF-16 text and command-line arguments to UTF-8.
 */
#include "common/console_policy.h"
#include "common/title_bar_theme.h"
#include "common/utf8_text.h"
#include "common/window_placement.h"

#include <gtest/gtest.h>

using namespace tavrinex::host;

namespace {

TEST(WindowPlacement, ScalesTheInitialRectByDpiTruncating)
{
    // Each value is multiplied by dpi/96 and truncated: at 120, 10 becomes 12.5 and then 12, and
    // 1280 becomes 1600; at 168, 10 becomes 17.5 and then 17.
    const struct {
        unsigned dpi;
        WindowRect expected;
    } cases[] = {
        {96, {10, 10, 1280, 720}},
        {120, {12, 12, 1600, 900}},
        {144, {15, 15, 1920, 1080}},
        {168, {17, 17, 2240, 1260}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaleForDpi(kInitialWindowRect, c.dpi), c.expected) << "dpi " << c.dpi;
}

TEST(TitleBarTheme, FollowsAppsUseLightTheme)
{
    // A value of 0 asks for a dark title bar and 1 for a light one; no value leaves the choice
    // undecided.
    EXPECT_EQ(darkTitleBarFor(0u), std::optional<bool>(true));
    EXPECT_EQ(darkTitleBarFor(1u), std::optional<bool>(false));
    EXPECT_EQ(darkTitleBarFor(std::nullopt), std::nullopt);
}

TEST(ConsolePolicy, ParentConsoleFirstOwnOnlyUnderADebugger)
{
    // A parent console wins whatever the debugger says; an own console is opened only when there
    // is no parent and a debugger is present.
    EXPECT_EQ(chooseConsole(true, false), ConsoleChoice::ParentConsole);
    EXPECT_EQ(chooseConsole(true, true), ConsoleChoice::ParentConsole);
    EXPECT_EQ(chooseConsole(false, true), ConsoleChoice::OwnConsole);
    EXPECT_EQ(chooseConsole(false, false), ConsoleChoice::NoConsole);
}

TEST(Utf8Text, ConvertsValidTextAndEmptiesInvalidText)
{
    // The last three inputs hold a lone high surrogate, a lone low surrogate after valid text, and
    // a high surrogate followed by a non-surrogate; each makes the whole result empty, not just
    // the bad unit.
    const struct {
        std::u16string input;
        std::string expected;
    } cases[] = {
        {u"", ""},
        {u"plain", "plain"},
        {u"क्ष", "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7"},
        {u"Grüße", "Gr\xC3\xBC\xC3\x9F" "e"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string(1, char16_t(0xD800)), ""},
        {std::u16string{u'a', char16_t(0xDC00)}, ""},
        {std::u16string{char16_t(0xD83D), u'a'}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toUtf8(c.input), c.expected);
    EXPECT_EQ(toUtf8(static_cast<const char16_t*>(nullptr)), "");
}

TEST(Utf8Text, ArgumentsDropTheProgramNameAndKeepPlaces)
{
    EXPECT_TRUE(argumentsAfterProgramName({}).empty());
    EXPECT_TRUE(argumentsAfterProgramName({u"Tavrinex.exe"}).empty());
    // The empty argument and the invalid one both come out as empty strings in their places, so
    // "--x" stays third.
    const std::vector<std::u16string> commandLine{u"Tavrinex.exe", u"", std::u16string(1, char16_t(0xDC00)), u"--x"};
    EXPECT_EQ(argumentsAfterProgramName(commandLine), (std::vector<std::string>{"", "", "--x"}));
}

}  // namespace
