#pragma once

#include <chrono>

namespace tavrinex {

// How long a request or a download may go without a byte passing either way before it is given
// up as failed. It bounds the silence: a server that accepts the connection and never answers
// no longer leaves the learner waiting for ever. What bounds the whole answer (a server that
// trickles, or never stops) is its `TransferBounds`.
inline constexpr std::chrono::milliseconds kStalledTransferLimit = std::chrono::seconds(30);

}  // namespace tavrinex
