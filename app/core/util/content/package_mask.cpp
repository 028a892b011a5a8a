/*
 * Works on its own copy of `bytes`, taken by value, and returns that copy.
 */
#include "core/util/content/package_mask.h"

namespace tavrinex {

QByteArray logicalOperatorEncrypt(QByteArray bytes, char mask)
{
    for (char& byte : bytes)
        byte = char(byte ^ mask);
    return bytes;
}

}  // namespace tavrinex
