#pragma once

#include <QByteArray>

namespace tavrinex {

// The byte every byte of an offline content package is combined with; the packages handed out
// are made with it (the fake server's sample-course build makes its package with it too).
inline constexpr char packageMaskByte = char(0xA7);

// `bytes` with every byte combined with `mask` by exclusive or: the same call masks and unmasks.
QByteArray logicalOperatorEncrypt(QByteArray bytes, char mask);

}  // namespace tavrinex
