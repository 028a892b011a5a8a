#pragma once

namespace tavrinex {

// How a feedback message without a playable recording is made up for.
enum class FeedbackFailure {
    // Spoken; the dialog closes at the end of the speech.
    speakMessage,
    // Spoken, and the feedback player reported completed once the speech is asked for.
    markWhenSpeechStarts,
    // Spoken, and the feedback player reported completed once the speech request has passed its
    // wait, also for a message that names no recording; at once when there is no message.
    markWhenRequested,
};

}  // namespace tavrinex
