#pragma once

#include "platform/audio_player.h"

#include <map>
#include <memory>
#include <vector>

namespace tavrinex {

// The audio players a lesson controller holds, by role.
enum class LessonPlayer {
    task,
    subTask,
    rightWrong,
    character,
    infoSuccess,
    lastPlayed,   // refers to the player of the last instruction file
    repeatTask,   // refers to the task player once a task file was played
    idleScenario,
    beep,
    characterPosition,
    reinforcement,
    spellWord,    // F7's spelling, renewed for each
    // The sub-lesson welcome screen's.
    subLessonStartTune,
    subLessonInstruction,
    dubiousInstruction,
    pressEnter,
    // The help keys'.
    helpKeyName,
    helpKeyDescription,
    // The games': instructions and action sounds, step prompts, the step's clock, the sound
    // after a time limit.
    gameInstruction,
    gameStep,
    gameClock,
    gameTimeout,
};

// Owns a lesson's players. A role may come to refer to another role's player (an alias); the
// player a role held until then is stopped and released, unless another role still holds it.
// Every player is released exactly once, whatever the roles refer to.
class LessonPlayers {
public:
    LessonPlayers(AudioPlayerFactory& factory, std::vector<LessonPlayer> roles);
    ~LessonPlayers();

    LessonPlayers(const LessonPlayers&) = delete;
    LessonPlayers& operator=(const LessonPlayers&) = delete;

    // The role's player; null for a role this lesson does not have.
    std::shared_ptr<AudioPlayer> get(LessonPlayer role) const;
    // Usable: present and not released.
    bool isLive(LessonPlayer role) const;

    // Makes `alias` refer to the player of `target`.
    void alias(LessonPlayer alias, LessonPlayer target);
    // Gives the role a new player of its own (a new success message) and returns it.
    std::shared_ptr<AudioPlayer> renew(LessonPlayer role);

    void stop(LessonPlayer role);
    // Stops and releases the role's player; a role referring to it finds it released too.
    void release(LessonPlayer role);
    void stopAll();
    // Stops and releases every player; later calls find nothing to do.
    void releaseAll();

private:
    void dropUnlessHeld(const std::shared_ptr<AudioPlayer>& player);

    AudioPlayerFactory& factory_;
    std::map<LessonPlayer, std::shared_ptr<AudioPlayer>> players_;
};

// Stops a player unless it is gone or released.
void stopIfLive(const std::shared_ptr<AudioPlayer>& player);

}  // namespace tavrinex
