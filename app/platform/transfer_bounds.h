#pragma once

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace tavrinex {

// What bounds one request or download besides the silence of the stall limit, so that a server
// that trickles or never stops cannot hold the learner (or the disk) for ever.
struct TransferBounds {
    // The whole answer, from sending to its last byte; none for no limit.
    std::optional<std::chrono::milliseconds> timeLimit;
    // The most the answer's body may hold; none for no limit.
    std::optional<qint64> byteLimit;
    // Every progress window must bring at least kLeastProgressPerWindow bytes, or the rest of an
    // answer of announced length.
    bool needsSteadyProgress = false;
};

// Answers that should be small (a login, a progress record, the configuration document of a few
// tens of kB) take well under a second on any working line and a few seconds on a poor one: a
// minute is twice the stall limit and leaves room for a slow server.
inline constexpr std::chrono::milliseconds kSmallAnswerTimeLimit = std::chrono::minutes(1);

// The progress rule of the large transfers. 64 KiB a minute (about 9 kbit/s) is far below the
// slowest mobile line still in use, so only a server that trickles or has stopped sending fails it.
inline constexpr std::chrono::milliseconds kProgressWindow = std::chrono::minutes(1);
inline constexpr qint64 kLeastProgressPerWindow = 64 * 1024;

// How far the network's own thread may read ahead of a body written to a file. Unbounded, it reads
// a fast answer into memory faster than the file takes it.
inline constexpr qint64 kFileBodyReadAhead = qint64(1) << 20;

}  // namespace tavrinex
