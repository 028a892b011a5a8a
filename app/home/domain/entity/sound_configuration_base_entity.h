#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// One sound file and the intent it is played for.
struct SoundConfigurationBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> number;
    std::optional<QString> intent;
    std::optional<QString> purpose;
    std::optional<QString> description;
    std::optional<QString> soundFile;
};

}  // namespace tavrinex
