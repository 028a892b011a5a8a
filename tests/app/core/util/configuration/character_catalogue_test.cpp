/*
 * Tests the free lookups over a CharacterCatalogue: finding a row by key label, by text or by
 * symbol, the press-Enter prompt's audio, and the text spoken when a row lacks audio or
 * translation. Each lookup returns a pointer into the catalogue or nullptr, and when several rows
 * match, the earliest in stored order wins.
 */
#include "core/util/configuration/character_catalogue.h"

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

// serverId joins the English name and the symbol. The audio defaults to the text "null", which
// namesAudioFile treats as no file.
OtherMasterCharactersTableData character(const QString& english, const QString& symbol, const QString& translated,
                                         const QString& audio = "null", const QString& position = "")
{
    return {.serverId = english + symbol, .englishCharacter = english, .translatedCharacter = translated,
            .symbol = symbol, .position = position, .translatedAudio = audio, .positionAudio = "null"};
}

// The rows are, by index: 0 is "k", 1 is the Enter prompt, 2 is "d" with symbol "k", 3 is "j" with
// an empty translation, and 4 is a second "k".
const CharacterCatalogue catalogue{
    character("k", "क", "क", "ka.mp3", "left index finger, top row"),
    character("press_enter_to_move_forward", "null", "Press Enter", " enter.mp3 "),
    character("d", "k", "kay"),  // its symbol is the first row's English name
    character("j", "ज", "", "ja.mp3"),
    character("k", "x", "second k"),
};

TEST(CharacterCatalogue, LookupsTakeTheFirstMatchingRowInStoredOrder)
{
    struct Case {
        const OtherMasterCharactersTableData* found;
        const OtherMasterCharactersTableData* expected;
    };
    // A key label matches an English name or a symbol, with case counted ("K" finds nothing), so
    // "k" hits row 0 before rows 2 and 4. Text matches the translated character only, so "k" finds
    // nothing. A symbol lookup for "k" hits row 2 even though row 0 is named "k", and "d", which
    // is only a name, finds nothing.
    const Case cases[]{
        {findCharacterByKeyLabel(catalogue, "k"), &catalogue[0]},
        {findCharacterByKeyLabel(catalogue, "ज"), &catalogue[3]},
        {findCharacterByKeyLabel(catalogue, "K"), nullptr},
        {findCharacterByText(catalogue, "क"), &catalogue[0]},
        {findCharacterByText(catalogue, "kay"), &catalogue[2]},
        {findCharacterByText(catalogue, "k"), nullptr},
        {findCharacterBySymbol(catalogue, "k"), &catalogue[2]},
        {findCharacterBySymbol(catalogue, "x"), &catalogue[4]},
        {findCharacterBySymbol(catalogue, "d"), nullptr},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].found, cases[i].expected) << "case " << i;

    // A row matching by symbol wins over a later row matching by English name.
    const CharacterCatalogue symbolFirst{character("a", "s", "by symbol"), character("s", "z", "by name")};
    // Stored order decides: row 0 matches "s" by symbol and comes before row 1, which matches "s"
    // by name.
    EXPECT_EQ(findCharacterByKeyLabel(symbolFirst, "s"), &symbolFirst[0]);
    EXPECT_EQ(findCharacterByKeyLabel({}, "s"), nullptr);
}

TEST(CharacterCatalogue, ThePromptAudioIsTrimmedAndEmptyWithoutThePrompt)
{
    // The prompt row is found by its English name, and its padded audio " enter.mp3 " comes back
    // trimmed. A catalogue without that row gives empty text.
    EXPECT_EQ(pressEnterPromptAudio(catalogue), "enter.mp3");
    EXPECT_EQ(pressEnterPromptAudio({catalogue[0]}), "");
}

TEST(CharacterCatalogue, SpeechStandsInForMissingAudio)
{
    EXPECT_TRUE(namesAudioFile("ka.mp3"));
    EXPECT_FALSE(namesAudioFile("null"));
    EXPECT_FALSE(namesAudioFile(""));

    // Row 0 speaks its translation. Row 3 has audio but an empty translation, so the key text "j"
    // is spoken, and with no row the key text itself is spoken.
    EXPECT_EQ(spokenCharacter(&catalogue[0], "k"), "क");
    EXPECT_EQ(spokenCharacter(&catalogue[3], "j"), "j");
    EXPECT_EQ(spokenCharacter(nullptr, "F5"), "F5");

    // Row 2 has no position, so its translation "kay" is spoken instead.
    EXPECT_EQ(spokenPosition(&catalogue[0], "k"), "left index finger, top row");
    EXPECT_EQ(spokenPosition(&catalogue[2], "d"), "kay");
    EXPECT_EQ(spokenPosition(nullptr, "F5"), "F5");
}

}  // namespace
