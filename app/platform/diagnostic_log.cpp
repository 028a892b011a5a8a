/*
 * Sends every diagnostic line through one process-wide sink, and one mutex serialises both writes
 * and sink replacement. The default sink writes standard-output lines to stdout and developer
 * lines to stderr.
 */
#include "platform/diagnostic_log.h"

#include <QByteArray>

#include <cstdio>
#include <mutex>

namespace tavrinex {
namespace {

// A learner's terminal stays free of developer lines unless a developer asks for them.
bool developerLinesWanted()
{
    // The variable is read once per process, so changing it later has no effect.
    static const bool wanted = [] {
        const QByteArray chosen = qgetenv("TAVRINEX_DEVELOPER_LOG");
        // Unset, empty or "0" means off; any other value, such as "1", means on.
        return !chosen.isEmpty() && chosen != "0";
    }();
    return wanted;
}

class StreamSink final : public LogSink {
public:
    void write(LogChannel channel, const QString& text) override
    {
        if (channel == LogChannel::Developer && !developerLinesWanted())
            return;
        FILE* stream = channel == LogChannel::Developer ? stderr : stdout;
        std::fputs(text.toUtf8().constData(), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
};

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

StreamSink defaultSink;
LogSink* currentSink = &defaultSink;

void write(LogChannel channel, const QString& text)
{
    std::lock_guard lock(sinkMutex());
    currentSink->write(channel, text);
}

}  // namespace

void logDeveloper(const QString& text) { write(LogChannel::Developer, text); }
void logStandardOutput(const QString& text) { write(LogChannel::StandardOutput, text); }

void installLogSink(LogSink* sink)
{
    std::lock_guard lock(sinkMutex());
    // The sink is stored as given, not owned, so it must outlive its installation.
    currentSink = sink ? sink : &defaultSink;
}

}  // namespace tavrinex
