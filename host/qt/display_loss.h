#pragma once

#include <QString>

#include <functional>

namespace tavrinex::host {

// While it exists, `lost` runs on the UI thread when the connection to the X server breaks (the
// display went away). Qt then ends the process at once with exit(1), without returning to the
// loop, so `lost` is the program's last chance to finish its due work. Qt gives no other word of
// it than its warning, which is where this listens. One may exist at a time.
class DisplayLoss final {
public:
    explicit DisplayLoss(std::function<void()> lost);
    ~DisplayLoss();

    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    // Whether Qt's warning `message` says the X connection broke.
    static bool saysConnectionBroke(const QString& message);

private:
    std::function<void()> lost_;
};

}  // namespace tavrinex::host
