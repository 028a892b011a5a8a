#pragma once

#include "platform/lifetime_guard.h"
#include "platform/observable.h"
#include "platform/scheduler.h"

#include <QString>

#include <chrono>
#include <functional>

namespace tavrinex {

// The right or wrong picture of a game, up for one second; its continuation runs as it goes.
// One picture at a time: a new one replaces the one up and drops its continuation.
class GamePicture {
public:
    static constexpr std::chrono::milliseconds shownFor{1000};
    static inline const QString right = QStringLiteral("assets/images/right.png");
    static inline const QString wrong = QStringLiteral("assets/images/wrong.png");

    explicit GamePicture(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~GamePicture() { dispose(); }

    GamePicture(const GamePicture&) = delete;
    GamePicture& operator=(const GamePicture&) = delete;

    // The picture up now ("assets/images/right.png"), empty while none is.
    Observable<QString> shown{QString()};

    void show(const QString& picture, std::function<void()> continuation);
    // Takes the picture down without its continuation.
    void dismiss();
    void dispose();

private:
    Scheduler& scheduler_;
    TimerHandle timer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
