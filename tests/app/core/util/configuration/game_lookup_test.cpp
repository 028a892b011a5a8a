/*
 * Tests choosing a GameType from difficulty rows and reading game lesson numbers. Only the first
 * difficulty row's name decides the type, and names outside the four game kinds give none.
 */
#include "core/util/configuration/game_lookup.h"

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

TEST(GameLookup, TheFirstDifficultyRowChoosesTheGameType)
{
    const std::vector<std::pair<QString, std::optional<GameType>>> cases{
        {"DifficultyTypeName.CHARACTER_FALLING", GameType::character_falling},
        {"DifficultyTypeName.CHARACTER_INPUT", GameType::character_input},
        {"DifficultyTypeName.WORD_INPUT", GameType::word_input},
        {"DifficultyTypeName.WORD_PUZZLE", GameType::word_puzzle},
        {"word_puzzle and character_falling", GameType::character_falling},
        {"DifficultyTypeName.TEXT", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(gameTypeOf({{.name = name}, {.name = "DifficultyTypeName.WORD_INPUT"}}), type) << name.toStdString();
    EXPECT_EQ(gameTypeOf({}), std::nullopt);
}

TEST(GameLookup, LessonNumbersAreDecimalTextAndGamesStandForDistinctNumbers)
{
    // The lesson number becomes plain decimal text, zero included.
    EXPECT_EQ(gameNumberOfLesson(12), "12");
    EXPECT_EQ(gameNumberOfLesson(0), "0");

    std::vector<OtherMasterGamesTableData> games;
    for (const QString number : {"12", "7", "12", "null", "07"})
        games.push_back({.number = number});
    // Repeats are dropped by their text: the second "12" goes, while "07" stays as another 7, and
    // "null" becomes -1.
    EXPECT_EQ(gameLessonNumbers(games), (std::vector<qint64>{12, 7, -1, 7}));
    EXPECT_TRUE(gameLessonNumbers({}).empty());
}

}  // namespace
