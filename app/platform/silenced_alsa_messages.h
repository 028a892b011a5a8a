#pragma once

namespace tavrinex {

// While it exists, ALSA's messages on the calling thread are dropped. Opening a sound device that
// is not there makes ALSA print a page of them; the caller reports the failure in one line.
// Does nothing where there is no ALSA.
class SilencedAlsaMessages {
public:
    SilencedAlsaMessages();
    ~SilencedAlsaMessages();

    SilencedAlsaMessages(const SilencedAlsaMessages&) = delete;
    SilencedAlsaMessages& operator=(const SilencedAlsaMessages&) = delete;

private:
    using Handler = void (*)();
    [[maybe_unused]] Handler previous_ = nullptr;
};

}  // namespace tavrinex
