/*
 * Tests LessonPlayers, which makes one fake audio player per requested role and lets roles be
 * aliased to one another, renewed, stopped and released. Both tests go through the fixture's list
 * of every player it made and check that each one reported released exactly once, whatever
 * aliasing, renewing, repeated releaseAll or destruction came before.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"

#include "support/lesson_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavrinex {
namespace {

using testing::FakeAudioPlayer;

// How often a player reported released: exactly once for every player by the end.
long releases(const FakeAudioPlayer& player)
{
    const auto& states = player.reportedStates();
    // Counts released entries in the states the player reported, so a second release would show up
    // as 2.
    return std::count(states.begin(), states.end(), PlayerState::released);
}

class LessonPlayersTest : public ::testing::Test {
protected:
    testing::LessonFixture fixture;
    const std::vector<std::shared_ptr<FakeAudioPlayer>>& made() { return fixture.audioPlayers.players(); }
};

TEST_F(LessonPlayersTest, AnAliasReleasesItsOwnPlayerOnceAndEveryPlayerIsReleasedOnceAtTheEnd)
{
    LessonPlayers players(fixture.audioPlayers,
                          {LessonPlayer::task, LessonPlayer::subTask, LessonPlayer::lastPlayed, LessonPlayer::repeatTask});
    ASSERT_EQ(made().size(), 4u);
    // Players are made in role order, so index 2 is the player lastPlayed held before any alias.
    const auto ownLastPlayed = made()[2];

    players.alias(LessonPlayer::lastPlayed, LessonPlayer::task);
    // Aliasing lastPlayed to task releases the player lastPlayed owned.
    EXPECT_EQ(ownLastPlayed->state(), PlayerState::released);
    players.alias(LessonPlayer::lastPlayed, LessonPlayer::subTask);  // the task player stays: the task role holds it
    players.alias(LessonPlayer::repeatTask, LessonPlayer::task);
    EXPECT_TRUE(players.isLive(LessonPlayer::task));
    EXPECT_EQ(players.get(LessonPlayer::lastPlayed), players.get(LessonPlayer::subTask));

    players.releaseAll();
    // The second releaseAll must not release any player again.
    players.releaseAll();
    for (const auto& player : made())
        EXPECT_EQ(releases(*player), 1);
}

TEST_F(LessonPlayersTest, RenewingReleasesThePreviousPlayerAndAbsentRolesAreHarmless)
{
    {
        LessonPlayers players(fixture.audioPlayers, {LessonPlayer::infoSuccess});
        const auto first = players.get(LessonPlayer::infoSuccess);
        const auto second = players.renew(LessonPlayer::infoSuccess);
        EXPECT_NE(first, second);
        EXPECT_EQ(first->state(), PlayerState::released);
        EXPECT_TRUE(players.isLive(LessonPlayer::infoSuccess));

        // beep was never requested: get gives null, and isLive, stop and stopAll pass over it.
        EXPECT_EQ(players.get(LessonPlayer::beep), nullptr);
        EXPECT_FALSE(players.isLive(LessonPlayer::beep));
        players.stop(LessonPlayer::beep);
        players.stopAll();
    }  // destruction releases what is left
    for (const auto& player : made())
        EXPECT_EQ(releases(*player), 1);
}

}  // namespace
}  // namespace tavrinex
