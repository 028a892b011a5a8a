/*
 * Collects the diagnostic log while it lives: the constructor installs it as the sink and the
 * destructor removes it. Every line keeps its channel, and the mutex guards writes that may come
 * from other threads.
 */
#pragma once

#include "platform/diagnostic_log.h"

#include <QStringList>

#include <mutex>
#include <utility>
#include <vector>

namespace tavrinex::testing {

// Captures the diagnostic log for as long as it exists.
class LogCapture final : public LogSink {
public:
    LogCapture() { installLogSink(this); }
    ~LogCapture() override { installLogSink(nullptr); }

    void write(LogChannel channel, const QString& text) override
    {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(channel, text);
    }

    QStringList lines(LogChannel channel) const
    {
        std::lock_guard lock(mutex_);
        QStringList result;
        for (const auto& [lineChannel, text] : lines_) {
            if (lineChannel == channel)
                result << text;
        }
        return result;
    }

    // Developer lines come first and standard output lines after them, so the order across
    // channels is lost.
    QStringList allLines() const { return lines(LogChannel::Developer) + lines(LogChannel::StandardOutput); }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<LogChannel, QString>> lines_;
};

}  // namespace tavrinex::testing
