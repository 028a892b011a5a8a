#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// One entry of the help-keys list.
struct KeystrokeBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> languageId;
    std::optional<QString> key;
    std::optional<QString> purpose;
    std::optional<QString> description;
    std::optional<QString> keyAudio;
    std::optional<QString> descriptionAudio;
};

}  // namespace tavrinex
