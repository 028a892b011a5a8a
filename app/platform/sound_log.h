#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace tavrinex {

// One line per sound and per speech request, for whoever checks what the program played and
// spoke (the journey test). Never given a secret.
class SoundLog {
public:
    virtual ~SoundLog() = default;
    virtual void write(const QString& line) = 0;
};

// Appends each line to a file, flushed at once, so a reader sees it before the next key.
class FileSoundLog final : public SoundLog {
public:
    // Throws AppError when the file cannot be opened for appending.
    explicit FileSoundLog(const QString& path);
    void write(const QString& line) override;

private:
    QFile file_;
};

// The log the variable TAVRINEX_SOUND_LOG names, or none when it is unset or cannot be opened
// (then one developer log line says so).
std::unique_ptr<SoundLog> soundLogFromEnvironment();

}  // namespace tavrinex
