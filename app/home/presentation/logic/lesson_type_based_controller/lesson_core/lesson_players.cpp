/*
 * Keeps a map from role to shared player; alias and renew replace a role's entry and stop and
 * release the old player only when no other entry still points at it. Stop and release check the
 * released state first, so calls on a missing or already released player do nothing, which keeps
 * releaseAll safe to repeat.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"

#include <algorithm>

namespace tavrinex {

namespace {

bool isLivePlayer(const std::shared_ptr<AudioPlayer>& player)
{
    return player && player->state() != PlayerState::released;
}

void stopAndRelease(const std::shared_ptr<AudioPlayer>& player)
{
    if (!isLivePlayer(player))
        return;
    player->stop();
    player->release();
}

}  // namespace

void stopIfLive(const std::shared_ptr<AudioPlayer>& player)
{
    if (isLivePlayer(player))
        player->stop();
}

LessonPlayers::LessonPlayers(AudioPlayerFactory& factory, std::vector<LessonPlayer> roles) : factory_(factory)
{
    // Only the listed roles get an entry, each with a new player; get returns null for any other
    // role.
    for (const auto role : roles)
        players_[role] = factory_.createPlayer();
}

LessonPlayers::~LessonPlayers() { releaseAll(); }

std::shared_ptr<AudioPlayer> LessonPlayers::get(LessonPlayer role) const
{
    const auto found = players_.find(role);
    return found == players_.end() ? nullptr : found->second;
}

bool LessonPlayers::isLive(LessonPlayer role) const { return isLivePlayer(get(role)); }

void LessonPlayers::alias(LessonPlayer alias, LessonPlayer target)
{
    auto previous = get(alias);
    auto next = get(target);
    // Both roles already share the player: nothing to replace or drop.
    if (previous == next)
        return;
    players_[alias] = std::move(next);
    // Example: lastPlayed referring to the subTask player is moved to task; the subTask role still
    // holds that player, so it keeps playing unreleased.
    dropUnlessHeld(previous);
}

std::shared_ptr<AudioPlayer> LessonPlayers::renew(LessonPlayer role)
{
    auto previous = get(role);
    players_[role] = factory_.createPlayer();
    dropUnlessHeld(previous);
    return players_[role];
}

void LessonPlayers::dropUnlessHeld(const std::shared_ptr<AudioPlayer>& player)
{
    // Compares pointers across every role, aliases included.
    const bool held = std::any_of(players_.begin(), players_.end(),
                                  [&](const auto& entry) { return entry.second == player; });
    if (!held)
        stopAndRelease(player);
}

void LessonPlayers::stop(LessonPlayer role) { stopIfLive(get(role)); }

void LessonPlayers::release(LessonPlayer role) { stopAndRelease(get(role)); }

void LessonPlayers::stopAll()
{
    for (const auto& [role, player] : players_)
        stopIfLive(player);
}

void LessonPlayers::releaseAll()
{
    // A player held under two roles is released at the first and found released at the second.
    for (const auto& [role, player] : players_)
        stopAndRelease(player);
}

}  // namespace tavrinex
