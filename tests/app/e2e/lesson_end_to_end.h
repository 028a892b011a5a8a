#pragma once

#include "application_end_to_end.h"

#include <QByteArray>

namespace tavrinex::testing {

// A lesson driven end to end: virtual time runs on while every utterance and sound ends as it
// comes, so the lesson's steps follow each other as they would for a learner.
class LessonEndToEndTest : public ApplicationEndToEndTest {
protected:
    // Lets the network, the workers and virtual time go on until done.
    bool runUntil(const std::function<bool()>& done)
    {
        return waitUntil([&] {
            runFor(20);
            return done();
        }, std::chrono::seconds(120));
    }
    void runFor(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += 20) {
            scheduler.advance(20);
            // Copies: an ending sound may start the next on a new player or engine.
            for (const auto& engine : std::vector(speech.engines()))
                if (engine->isSpeaking())
                    engine->finishSpeaking();
            for (const auto& player : std::vector(players.players()))
                if (player->state() == PlayerState::playing)
                    player->finishPlaying();
        }
    }
    // Whether any player was handed these bytes.
    bool played(const QByteArray& bytes) const
    {
        for (const auto& player : players.players())
            for (const QByteArray& sound : player->playedBytes())
                if (sound == bytes)
                    return true;
        return false;
    }
    void tap(std::uint64_t key)
    {
        keyboard.tap(key);
        runFor(10000);
    }
};

}  // namespace tavrinex::testing
