#pragma once

#include <chrono>

namespace tavrinex {

// How long a request or a download may go without a byte passing either way before it is given
// up as failed. It bounds the silence, not the transfer: a large download on a slow line goes
// on for as long as data keeps coming, while a server that accepts the connection and never
// answers no longer leaves the learner waiting for ever.
inline constexpr std::chrono::milliseconds kStalledTransferLimit = std::chrono::seconds(30);

}  // namespace tavrinex
