/*
 * Plain value types for a nested message document: a category holds groups and a group holds
 * details, with each child carrying its parent's id. Every scalar is optional, so a missing field
 * stays distinct from zero or empty text.
 */
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tavrinex {

// Message texts with their audio, grouped by category and group.

struct MessageDetailBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> messageGroupId;
    std::optional<qint64> languageId;
    std::optional<QString> instruction;
    std::optional<QString> instructionAudio;
};

struct MessageGroupBaseEntity {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> messageCategoryId;
    std::vector<MessageDetailBaseEntity> messageDetails;
};

struct MessageCategoryBaseEntity {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> languageId;
    std::vector<MessageGroupBaseEntity> messageGroups;
};

}  // namespace tavrinex
