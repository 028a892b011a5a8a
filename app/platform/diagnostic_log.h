#pragma once

#include <QString>

namespace tavrinex {

// Where a diagnostic line goes: the developer log (a debugger's output) or standard output.
enum class LogChannel { Developer, StandardOutput };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogChannel channel, const QString& text) = 0;
};

// Thread-safe. Never pass secrets (keys, tokens, PINs, passwords) to these.
void logDeveloper(const QString& text);
void logStandardOutput(const QString& text);

// Replaces the process's sink (tests capture the log this way); nullptr restores the default,
// which writes the standard output lines to standard output and the developer lines, only when
// TAVRINEX_DEVELOPER_LOG is set to a value other than "0", to standard error.
void installLogSink(LogSink* sink);

}  // namespace tavrinex
