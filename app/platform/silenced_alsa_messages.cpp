/*
 * On Linux, replaces the calling thread's ALSA error handler with one that drops every message and
 * puts the previous handler back on destruction; elsewhere both do nothing.
 */
#include "platform/silenced_alsa_messages.h"

#ifdef __linux__
#include <cstdarg>

// The header declares the thread's handler outside its C-linkage block.
extern "C" {
#include <alsa/error.h>
}
#endif

namespace tavrinex {

#ifdef __linux__
namespace {

void dropMessage(const char*, int, const char*, int, const char*, va_list) {}

}  // namespace

// The previous handler is kept as a plain function pointer, a type the header declares without
// ALSA, and the destructor casts it back.
SilencedAlsaMessages::SilencedAlsaMessages()
    : previous_(reinterpret_cast<Handler>(snd_lib_error_set_local(dropMessage)))
{
}

SilencedAlsaMessages::~SilencedAlsaMessages()
{
    snd_lib_error_set_local(reinterpret_cast<snd_local_error_handler_t>(previous_));
}
#else
SilencedAlsaMessages::SilencedAlsaMessages() = default;
SilencedAlsaMessages::~SilencedAlsaMessages() = default;
#endif

}  // namespace tavrinex
