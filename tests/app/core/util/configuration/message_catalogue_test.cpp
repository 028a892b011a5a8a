/*
 * Tests collectMessageCatalogue, which joins each message detail to its group by messageGroupId
 * and each group to its category by messageCategoryId, then files the detail's instruction and
 * audio under a MessageKind. The catalogue is indexed by kind, and each list keeps texts and
 * audios side by side in detail order. Details whose group or category does not lead to a kind are
 * dropped.
 */
#include "core/util/configuration/message_catalogue.h"

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

OtherMasterMessageCategoriesMessageGroupsMessageDetailsTableData detail(const QString& group, const QString& text)
{
    // The audio is built from the text, so the test can rebuild each expected audio list from the
    // expected texts.
    return {.messageGroupId = group, .instruction = text, .instructionAudio = text + ".mp3"};
}

TEST(MessageCatalogue, DetailsJoinTheKindOfTheirGroup)
{
    // The padded category " Warning " leads nowhere, and only the exact "Warning" gives the
    // Warning kind. The Objective list stays empty although group 50 sits under the category
    // "objective".
    const MessageCategoryRows categories{
        {.serverId = "1", .name = "Appreciation"}, {.serverId = "2", .name = " Warning "},
        {.serverId = "3", .name = "Warning"},      {.serverId = "4", .name = "Encouragement"},
        {.serverId = "5", .name = "objective"},
    };
    // Every group under Appreciation feeds that kind whatever its name. Under Encouragement, the
    // group name picks the kind: "Master Test" gives MasterTest and "Failure and low score" gives
    // LowScore. Only group 40's detail reaches GoodScore, while group 41's detail is dropped.
    const MessageGroupRows groups{
        {.serverId = "10", .name = "any", .messageCategoryId = "1"},
        {.serverId = "20", .name = "old warnings", .messageCategoryId = "2"},
        {.serverId = "30", .name = "warnings", .messageCategoryId = "3"},
        {.serverId = "40", .name = " Good score ", .messageCategoryId = "4"},
        {.serverId = "41", .name = "good score", .messageCategoryId = "4"},
        {.serverId = "42", .name = "Master Test", .messageCategoryId = "4"},
        {.serverId = "43", .name = "Failure and low score", .messageCategoryId = "4"},
        {.serverId = "50", .name = "idle", .messageCategoryId = "5"},
    };
    const MessageCatalogue catalogue = collectMessageCatalogue(
        categories, groups,
        {detail("10", "Well done"), detail("20", "ignored"), detail("30", "Try again"), detail("10", "Great"),
         detail("40", "Good work"), detail("41", "ignored"), detail("42", "Master"), detail("43", "Keep going"),
         detail("50", "ignored"), detail("99", "ignored")});

    // Within a kind, details keep their order ("Well done" before "Great"). AverageScore and
    // FirstTest stay empty because no group feeds them.
    const std::vector<std::pair<MessageKind, QStringList>> expected{
        {MessageKind::Appreciation, {"Well done", "Great"}},
        {MessageKind::Warning, {"Try again"}},
        {MessageKind::Objective, {}},
        {MessageKind::LowScore, {"Keep going"}},
        {MessageKind::AverageScore, {}},
        {MessageKind::GoodScore, {"Good work"}},
        {MessageKind::FirstTest, {}},
        {MessageKind::MasterTest, {"Master"}},
    };
    for (const auto& [kind, texts] : expected) {
        EXPECT_EQ(catalogue[kind].texts, texts) << int(kind);
        QStringList audios;
        for (const QString& text : texts)
            audios << text + ".mp3";
        EXPECT_EQ(catalogue[kind].audios, audios) << int(kind);
    }
}

TEST(MessageCatalogue, AMissingCategoryGetsNoGroupsEvenWithAnEmptyId)
{
    // An empty category id does not match a missing category, so the detail lands in no list.
    const MessageCatalogue catalogue =
        collectMessageCatalogue({}, {{.serverId = "10", .name = "Good score", .messageCategoryId = ""}},
                                {detail("10", "orphan")});
    for (const MessageList& list : catalogue.lists)
        EXPECT_TRUE(list.texts.isEmpty());
}

}  // namespace
