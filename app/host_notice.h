#pragma once

#include "platform/stack_navigator.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace tavrinex {

class TextToSpeech;
class TextToSpeechFactory;

// The one sentence telling the learner that the application cannot keep its data in `folder`.
QString storageFailureMessage(const QString& folder);
// The one sentence telling the learner that Tavrinex already runs on this profile.
QString alreadyRunningMessage();

// What the window holds instead of the application when the application cannot run (its data
// cannot be stored, or another copy runs on the profile): one dialog whose focused field
// carries the message, which is also spoken and logged, and an "Okay" button that runs `close`.
// Nothing in the support folder is touched.
class HostNotice {
public:
    // `speech` may be null: the message is then only shown.
    HostNotice(QWidget& rootView, TextToSpeechFactory* speech, const QString& message, std::function<void()> close);
    ~HostNotice();

    HostNotice(const HostNotice&) = delete;
    HostNotice& operator=(const HostNotice&) = delete;

private:
    std::unique_ptr<QWidget> page_;
    StackNavigator navigator_;
    std::shared_ptr<TextToSpeech> speech_;
};

}  // namespace tavrinex
