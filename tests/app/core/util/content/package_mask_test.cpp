/*
 * Checks that logicalOperatorEncrypt with packageMaskByte keeps the length, XORs every byte with
 * the mask and restores the input when applied twice.
 */
#include "core/util/content/package_mask.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

TEST(PackageMask, MaskingTwiceGivesTheBytesBackAndOnceChangesEveryByte)
{
    QByteArray every(256, '\0');
    for (int value = 0; value < 256; ++value)
        every[value] = char(value);
    // Cases are empty input, all 256 byte values, and a header string whose explicit size 16 takes
    // in its terminating zero byte too.
    const QByteArray cases[] = {QByteArray(), every, QByteArray("PK\x03\x04 zip header", 16)};
    for (const QByteArray& bytes : cases) {
        const QByteArray masked = logicalOperatorEncrypt(bytes, packageMaskByte);
        ASSERT_EQ(masked.size(), bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(char(masked[i] ^ bytes[i]), packageMaskByte) << i;
        EXPECT_EQ(logicalOperatorEncrypt(masked, packageMaskByte), bytes);
    }
}

}  // namespace
}  // namespace tavrinex
