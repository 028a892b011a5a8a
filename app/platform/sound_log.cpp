/*
 * Appends sound and speech requests to a file one line at a time, and opens that file from an
 * environment variable, returning null when the variable is unset or the file fails to open.
 */
#include "platform/sound_log.h"

#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

FileSoundLog::FileSoundLog(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw AppError(QStringLiteral("The sound log %1 cannot be opened: %2").arg(path, file_.errorString()));
}

void FileSoundLog::write(const QString& line)
{
    // One request is one line whatever its text holds.
    QString single = line;
    // Example: "a\nb" is written as "a b".
    single.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    file_.write(single.toUtf8() + '\n');
    file_.flush();
}

std::unique_ptr<SoundLog> soundLogFromEnvironment()
{
    const QString path = qEnvironmentVariable("TAVRINEX_SOUND_LOG");
    if (path.isEmpty())
        return nullptr;
    try {
        return std::make_unique<FileSoundLog>(path);
    } catch (const AppError& error) {
        // A log that cannot be opened does not stop the program; the error goes only to the
        // developer log.
        logDeveloper(error.message());
        return nullptr;
    }
}

}  // namespace tavrinex
