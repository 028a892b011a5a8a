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

// What the window holds instead of the application when its data cannot be stored: one dialog
// whose focused field carries the message, which is also spoken and logged, and an "Okay"
// button that runs `close`. Nothing in the folder is touched.
class StorageFailureNotice {
public:
    // `speech` may be null: the message is then only shown.
    StorageFailureNotice(QWidget& rootView, TextToSpeechFactory* speech, const QString& folder,
                         std::function<void()> close);
    ~StorageFailureNotice();

    StorageFailureNotice(const StorageFailureNotice&) = delete;
    StorageFailureNotice& operator=(const StorageFailureNotice&) = delete;

private:
    std::unique_ptr<QWidget> page_;
    StackNavigator navigator_;
    std::shared_ptr<TextToSpeech> speech_;
};

}  // namespace tavrinex
