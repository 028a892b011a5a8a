#pragma once

#include "core/database/tables/othermaster_message_categories_table.h"
#include "core/database/tables/othermaster_message_details_table.h"
#include "core/database/tables/othermaster_message_groups_table.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

namespace tavrinex {

// The kinds of feedback message, in the order in which a message is offered to them.
enum class MessageKind { Appreciation, Warning, Objective, LowScore, AverageScore, GoodScore, FirstTest, MasterTest };
inline constexpr std::size_t messageKindCount = 8;

// The texts and audio file names of one kind, index-aligned, in stored order.
struct MessageList {
    QStringList texts;
    QStringList audios;
    bool operator==(const MessageList&) const = default;
};

using MessageCategoryRows = std::vector<OtherMasterMessageCategoriesTableData>;
using MessageGroupRows = std::vector<OtherMasterMessageCategoriesMessageGroupsTableData>;
using MessageDetailRows = std::vector<OtherMasterMessageCategoriesMessageGroupsMessageDetailsTableData>;

struct MessageCatalogue {
    std::array<MessageList, messageKindCount> lists;
    const MessageList& operator[](MessageKind kind) const { return lists[static_cast<std::size_t>(kind)]; }
};

// Sorts a course's message details into kinds. The categories "Appreciation", "Warning" and
// "Objective" give a kind to each of their groups; within "Encouragement" a group's own name does
// ("Failure and low score", "Average score", "Good score", "First Test", "Master Test"). Names are
// compared trimmed, letter case counting; of two categories with one name the last counts.
MessageCatalogue collectMessageCatalogue(const MessageCategoryRows& categories, const MessageGroupRows& groups,
                                         const MessageDetailRows& details);

}  // namespace tavrinex
