#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/feedback_failure.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "platform/lifetime_guard.h"

#include <QStringList>

#include <chrono>

namespace tavrinex {

// The messages of one feedback category: texts and recordings, drawn independently.
struct FeedbackMessages {
    QStringList texts;
    QStringList audios;
};

struct FeedbackSettings {
    FeedbackMessages right;
    FeedbackMessages wrong;
    QString audioFolder;
    ContentFileReader read;
    FeedbackFailure failure = FeedbackFailure::speakMessage;
    // The speech requests' wait, after which a markWhenRequested message counts as heard.
    std::chrono::milliseconds requestWait{50};
};

// The right or wrong picture with a random spoken message: 1 s after the judgement the picture
// opens and the message starts on the feedback player (or is spoken when it has no playable
// recording); the picture closes when the message has ended or 5 s after it opened.
class FeedbackPresenter {
public:
    static constexpr std::chrono::seconds messageDelay{1};

    FeedbackPresenter(LessonServices& services, LessonPlayers& players, SpeechRequester& speech,
                      FeedbackSettings settings);
    ~FeedbackPresenter() { dispose(); }

    FeedbackPresenter(const FeedbackPresenter&) = delete;
    FeedbackPresenter& operator=(const FeedbackPresenter&) = delete;

    // onClosed runs once the dialog has closed.
    void present(bool isRight, std::function<void()> onClosed);
    // Nothing starts afterwards.
    void dispose();

private:
    void playMessage(bool isRight);

    LessonServices& services_;
    LessonPlayers& players_;
    SpeechRequester& speech_;
    FeedbackSettings settings_;
    TimerHandle message_;
    TimerHandle requested_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
