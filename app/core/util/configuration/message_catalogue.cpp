/*
 * Sorts message details into feedback kinds in three passes. Category names give category ids,
 * groups under those ids get a kind, and each detail joins the list of its group's kind. A group
 * takes its kind from its category, except under Encouragement, where the group's own name
 * decides.
 */
#include "core/util/configuration/message_catalogue.h"

#include <QSet>
#include <QStringView>

#include <optional>
#include <utility>

namespace tavrinex {
namespace {

constexpr std::array<std::pair<QStringView, MessageKind>, 3> categoryKinds{{
    {u"Appreciation", MessageKind::Appreciation},
    {u"Warning", MessageKind::Warning},
    {u"Objective", MessageKind::Objective},
}};
constexpr QStringView encouragement = u"Encouragement";
constexpr std::array<std::pair<QStringView, MessageKind>, 5> encouragementKinds{{
    {u"Failure and low score", MessageKind::LowScore},
    {u"Average score", MessageKind::AverageScore},
    {u"Good score", MessageKind::GoodScore},
    {u"First Test", MessageKind::FirstTest},
    {u"Master Test", MessageKind::MasterTest},
}};

// The server id of the last category with this name; none when there is no such category.
std::optional<QString> categoryId(const MessageCategoryRows& categories, QStringView name)
{
    // Overwritten on each match, which is why the last category with the name counts.
    std::optional<QString> id;
    for (const auto& category : categories)
        if (category.name.trimmed() == name)
            id = category.serverId;
    return id;
}

std::optional<MessageKind> encouragementKind(const QString& groupName)
{
    for (const auto& [name, kind] : encouragementKinds)
        if (groupName.trimmed() == name)
            return kind;
    return std::nullopt;
}

}  // namespace

MessageCatalogue collectMessageCatalogue(const MessageCategoryRows& categories, const MessageGroupRows& groups,
                                         const MessageDetailRows& details)
{
    std::array<std::optional<QString>, categoryKinds.size()> categoryIds;
    for (std::size_t i = 0; i < categoryKinds.size(); ++i)
        categoryIds[i] = categoryId(categories, categoryKinds[i].first);
    const std::optional<QString> encouragementId = categoryId(categories, encouragement);

    std::array<QSet<QString>, messageKindCount> groupIds;
    for (const auto& group : groups) {
        std::optional<MessageKind> kind;
        // The loop stops at the first category that matches, so if two of these names shared one
        // server id, the earlier of Appreciation, Warning and Objective would take the group.
        for (std::size_t i = 0; i < categoryKinds.size() && !kind; ++i)
            if (group.messageCategoryId == categoryIds[i])
                kind = categoryKinds[i].second;
        // Checked only after the three direct categories miss; an Encouragement group with an
        // unknown name gets no kind, and its details are dropped.
        if (!kind && group.messageCategoryId == encouragementId)
            kind = encouragementKind(group.name);
        if (kind)
            groupIds[static_cast<std::size_t>(*kind)].insert(group.serverId);
    }

    MessageCatalogue catalogue;
    for (const auto& detail : details) {
        for (std::size_t kind = 0; kind < messageKindCount; ++kind) {
            if (groupIds[kind].contains(detail.messageGroupId)) {
                catalogue.lists[kind].texts << detail.instruction;
                catalogue.lists[kind].audios << detail.instructionAudio;
                // The break keeps a detail in at most one list: the first kind, in enum order,
                // whose groups hold its group id.
                break;
            }
        }
    }
    return catalogue;
}

}  // namespace tavrinex
