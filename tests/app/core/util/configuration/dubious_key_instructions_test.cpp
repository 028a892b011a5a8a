/*
 * Tests gathering dubious-key instruction rows into delete and backslash lists, logging those
 * lists, and ordering key-stroke help rows. Only rows whose type name is the key-acquaintance one,
 * compared in any case, are used. Each used row joins the list for every key word its text
 * contains, with case counted. Rows of any other type log the ignored line on the developer
 * channel. The help order puts the instruction rows first, reversed, ahead of the others in stored
 * order.
 */
#include "core/util/configuration/dubious_key_instructions.h"
#include "core/util/configuration/key_stroke_order.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

// The exact developer-channel line logged once for each row of another type.
const QString ignored = "Ignore data bcz no need of dubious key other than key acquaintance type lesson";

OtherMasterDubiousKeyRowDubiousInstructionTypeTableData instruction(const QString& name, const QString& text,
                                                                    const QString& audio)
{
    return {.name = name, .instruction = text, .instructionAudio = audio};
}

TEST(DubiousKeyInstructions, KeyAcquaintanceRowsJoinTheListsTheirWordsName)
{
    tavrinex::testing::LogCapture log;
    const DubiousKeyInstructions lists = collectDubiousKeyInstructions({
        instruction("DubiousInstructionTypeName.KEY_ACQUAINTANCE", "press delete", "d1.mp3"),
        instruction("DubiousInstructionTypeName.CHARACTER_PRACTICE", "press delete", "cp.mp3"),
        instruction("dubiousinstructiontypename.key_acquaintance", "backslash then delete", "both.mp3"),
        instruction("DubiousInstructionTypeName.KEY_ACQUAINTANCE", "Press Delete", "capital.mp3"),
        instruction("DubiousInstructionTypeName.KEY_ACQUAINTANCE", "the backslash key", "b1.mp3"),
        instruction("null", "delete", "n.mp3"),
    });

    // The positional fields are delete texts, delete audios, backslash texts and backslash audios.
    // "backslash then delete" joins both lists. "Press Delete" matches neither list, and is not
    // logged either, while the CHARACTER_PRACTICE and "null" rows give the two ignored lines.
    EXPECT_EQ(lists, (DubiousKeyInstructions{{"press delete", "backslash then delete"}, {"d1.mp3", "both.mp3"},
                                             {"backslash then delete", "the backslash key"}, {"both.mp3", "b1.mp3"}}));
    EXPECT_EQ(log.lines(LogChannel::Developer), (QStringList{ignored, ignored}));
}

TEST(DubiousKeyInstructions, TheListsAreLoggedUnderTheirHeadings)
{
    tavrinex::testing::LogCapture log;
    // Four lines follow in this order: delete texts, backslash texts, delete audios, backslash
    // audios. Each list is in brackets, the empty ones included.
    logDubiousKeyInstructions({{"press delete"}, {"d1.mp3"}, {}, {}});
    EXPECT_EQ(log.lines(LogChannel::Developer),
              (QStringList{"Dubious key delete ins data is :- [press delete]", "Dubious key back slash ins data is :- []",
                           "Dubious key delete ins audio data is :- [d1.mp3]",
                           "Dubious key back slash ins audio data is :- []"}));
}

TEST(KeyStrokeHelp, InstructionRowsComeFirstInReverseOrder)
{
    std::vector<OtherMasterKeyStrokesTableData> rows;
    for (const auto& [id, key] : std::vector<std::pair<QString, QString>>{
             {"1", "F1"}, {"A", "instruction"}, {"2", "Tab"}, {"B", "Instruction "}, {"C", " INSTRUCTION"}, {"3", "Esc"}})
        rows.push_back({.serverId = id, .key = key});

    QStringList order;
    for (const auto& row : keyStrokeHelpOrder(rows))
        order << row.serverId;
    // "instruction" matches in any case and with surrounding blanks, so A, B and C come out
    // reversed, ahead of 1, 2 and 3 in stored order. An empty input gives an empty result.
    EXPECT_EQ(order, (QStringList{"C", "B", "A", "1", "2", "3"}));
    EXPECT_TRUE(keyStrokeHelpOrder({}).empty());
}

}  // namespace
