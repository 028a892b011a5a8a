/*
 * Tests StringUtil::getExtendedVersionNumber, which turns a dotted version into one comparable
 * number from its first three parts.
 */
#include "core/util/text/string_util.h"

#include "platform/app_error.h"

#include <gtest/gtest.h>

using tavrinex::AppError;
using tavrinex::StringUtil;

namespace {

TEST(StringUtil, ExtendedVersionNumberWeighsTheFirstThreeParts)
{
    // Weights are 100000, 1000 and 1: "1.2.3" is 100000 + 2000 + 3 = 102003. A fourth part is
    // ignored, and a minor of 100 carries over, so "1.100.0" equals "2.0.0".
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1.2.3", 102003}, {"1.2.3.4", 102003}, {"2.0.4", 200004}, {"1.10.0", 110000},
        {"1.9.99", 109099}, {"1.100.0", 200000}, {"2.0.0", 200000}, {"0.0.0", 0},
    };
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(StringUtil::getExtendedVersionNumber(version), expected) << version;
}

TEST(StringUtil, ExtendedVersionNumberRefusesShortOrNonNumericVersions)
{
    // Fewer than three parts, an empty or non-digit part, and a build suffix all throw AppError.
    for (const char* version : {"1.2", "", "1", "1.2.x", "a.b.c", "1..3", "2.0.4+1"})
        EXPECT_THROW(StringUtil::getExtendedVersionNumber(version), AppError) << version;
}

}  // namespace
