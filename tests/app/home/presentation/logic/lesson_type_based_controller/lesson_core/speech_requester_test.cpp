/*
 * Checks the speech requester against the fake scheduler and fake speech engines of the lesson
 * fixture. Each speak call creates an engine at once, but the text reaches it only after the
 * configured wait. A newer request inside that wait replaces the older one, whose onDone and
 * player never complete. The tests also cover the rate and pitch chosen by text length, the voice
 * language, the 100 ms tail after a lone character, key stops and plain stops, failures, disposal,
 * and requests that must still finish after being overtaken.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"

#include "support/lesson_fixture.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;

// The settings both fixtures use: a 50 ms wait unless one is given, the English or course voice
// chosen by a flag, and texts passed through unchanged so spoken texts compare equal to the
// requested ones.
SpeechSettings testSettings(std::chrono::milliseconds wait = 50ms)
{
    return {wait, [](bool english) { return QString(english ? "en-US" : "hi-IN"); },
            [](const QString& text) { return text; }};
}

class SpeechRequesterTest : public ::testing::Test {
protected:
    // A request whose completion the test can see: its count of onDone runs and its player.
    LessonSpeechRequest request(const QString& text, int& done)
    {
        // The player comes from the fixture's fake audio players, so stateOf can show whether the
        // requester marked it completed.
        return {text, [&done] { ++done; }, fixture.audioPlayers.createPlayer()};
    }
    PlayerState stateOf(const LessonSpeechRequest& sent) const { return sent.player->state(); }

    testing::LessonFixture fixture;
    // Declared after fixture, so the scheduler and speech fakes it refers to are built before it.
    SpeechRequester speech{fixture.scheduler, fixture.speech, testSettings()};
};

TEST_F(SpeechRequesterTest, OnlyTheNewerOfTwoRequestsWithinTheWaitSpeaksAndCompletes)
{
    int firstDone = 0, secondDone = 0;
    const auto first = request("क", firstDone);
    const auto second = request("किताब", secondDone);
    speech.speak(first);
    // At 20 ms the first request is still inside its 50 ms wait, so the second replaces it; 50 ms
    // more lets only the second be spoken.
    fixture.scheduler.advance(20);
    speech.speak(second);
    fixture.scheduler.advance(50);

    // There are two engines though only one spoke, because each speak call creates its own.
    ASSERT_EQ(fixture.speech.engines().size(), 2u);
    EXPECT_TRUE(fixture.speech.engines()[0]->spokenTexts().isEmpty());
    auto& engine = *fixture.speech.engines()[1];
    EXPECT_EQ(engine.spokenTexts(), QStringList{"किताब"});
    // "किताब" is five UTF-16 units, past the three units that still get the slow rate, so it takes
    // 0.5.
    EXPECT_EQ(engine.rate(), 0.5);
    EXPECT_EQ(engine.language(), "hi-IN");

    engine.finishSpeaking();
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(stateOf(second), PlayerState::completed);
    // A further second shows the replaced request is dropped, not delayed.
    fixture.scheduler.advance(1000);
    EXPECT_EQ(firstDone, 0);
    EXPECT_NE(stateOf(first), PlayerState::completed);
}

// The English voice a character's name asked for is taken by whatever request replaces it
// within the wait; once a request has spoken, the next is in the course voice again.
TEST_F(SpeechRequesterTest, TheEnglishVoiceOfAReplacedRequestPassesToItsReplacement)
{
    int done = 0;
    // No onDone and no player, and the flag asks for the English voice.
    speech.speak({"Tab", {}, nullptr, true});
    fixture.scheduler.advance(20);
    speech.speak(request("Try again", done));
    fixture.scheduler.advance(50);
    ASSERT_EQ(fixture.speech.engines().size(), 2u);
    EXPECT_EQ(fixture.speech.engines()[1]->spokenTexts(), QStringList{"Try again"});
    EXPECT_EQ(fixture.speech.engines()[1]->language(), "en-US");

    // "Try again" has been spoken, so the English flag is used up and this request gets hi-IN.
    speech.speak(request("Well done", done));
    fixture.scheduler.advance(50);
    EXPECT_EQ(fixture.speech.engines()[2]->language(), "hi-IN");
}

TEST_F(SpeechRequesterTest, ALoneCharacterIsSlowAndCompletesAHundredMillisecondsAfterTheEngine)
{
    int done = 0;
    // A single character with the English flag gets rate 0.3 and its pitch set to 1.0.
    speech.speak({"क", [&] { ++done; }, nullptr, true});
    fixture.scheduler.advance(50);
    auto& engine = fixture.newestSpeech();
    EXPECT_EQ(engine.rate(), 0.3);
    EXPECT_EQ(engine.pitch(), 1.0);
    EXPECT_EQ(engine.language(), "en-US");

    engine.finishSpeaking();
    // onDone runs 100 ms after the engine reports the end: 99 ms is not enough, and the 100th runs
    // it.
    fixture.scheduler.advance(99);
    EXPECT_EQ(done, 0);
    fixture.scheduler.advance(1);
    EXPECT_EQ(done, 1);
}

TEST_F(SpeechRequesterTest, RateFollowsTheLengthAndAnEmptyTextCompletesAfterTheWait)
{
    const struct {
        QString text;
        double rate;
    } cases[] = {{"ab", 0.3}, {"abc", 0.3}, {"abcd", 0.5}};
    for (const auto& c : cases) {
        int done = 0;
        speech.speak({c.text, [&] { ++done; }});
        // Only a lone character sets the pitch; other texts leave the engine's as it is.
        fixture.newestSpeech().setPitch(0.8);
        fixture.scheduler.advance(50);
        // Lengths 2 and 3 take 0.3 and length 4 takes 0.5.
        EXPECT_EQ(fixture.newestSpeech().rate(), c.rate) << c.text.toStdString();
        EXPECT_EQ(fixture.newestSpeech().pitch(), 0.8) << c.text.toStdString();
        EXPECT_EQ(speech.lastSpokenText(), c.text);
    }

    int done = 0;
    const auto empty = request("", done);
    // An empty text is never handed to the engine; its onDone and player complete when the wait
    // ends, at 50 ms and not 49.
    speech.speak(empty);
    fixture.scheduler.advance(49);
    EXPECT_EQ(done, 0);
    fixture.scheduler.advance(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stateOf(empty), PlayerState::completed);
    EXPECT_TRUE(fixture.newestSpeech().spokenTexts().isEmpty());
    EXPECT_EQ(speech.lastSpokenText(), "");
}

TEST_F(SpeechRequesterTest, AKeyThatCutsSpeechShortLetsTheWaitingStepGoOnButOtherStopsDoNot)
{
    int keyDone = 0;
    const auto cutByKey = request("किताब", keyDone);
    speech.speak(cutByKey);
    fixture.scheduler.advance(50);
    // A key stop while speaking silences the engine and completes the request at once, as a normal
    // end would.
    speech.stopForKey();
    EXPECT_FALSE(fixture.newestSpeech().isSpeaking());
    EXPECT_EQ(keyDone, 1);
    EXPECT_EQ(stateOf(cutByKey), PlayerState::completed);
    // A second key stop finds nothing left to complete, so the count stays at one.
    speech.stopForKey();
    EXPECT_EQ(keyDone, 1);

    int stoppedDone = 0;
    speech.speak(request("किताब", stoppedDone));
    fixture.scheduler.advance(50);
    // A plain stop drops the request, so neither a later key stop nor the engine's end completes
    // it.
    speech.stop();
    speech.stopForKey();
    fixture.newestSpeech().finishSpeaking();
    EXPECT_EQ(stoppedDone, 0);

    int replacedDone = 0;
    speech.speak(request("किताब", replacedDone));
    fixture.scheduler.advance(50);
    // The new request replaces the speaking one, and the key stop then does not complete the
    // replaced request, even a second later.
    speech.speak({"अगला"});
    speech.stopForKey();
    fixture.scheduler.advance(1000);
    EXPECT_EQ(replacedDone, 0);
}

TEST_F(SpeechRequesterTest, NothingCompletesOrSpeaksAfterDispose)
{
    int speakingDone = 0, waitingDone = 0;
    speech.speak(request("क", speakingDone));
    fixture.scheduler.advance(50);
    fixture.newestSpeech().finishSpeaking();  // its 100 ms tail is pending
    // This second request is still inside its wait when dispose runs.
    speech.speak(request("किताब", waitingDone));
    speech.dispose();
    // Speaking after dispose creates no engine, hence the count of two below.
    speech.speak(request("फिर", waitingDone));
    fixture.scheduler.advance(1000);

    EXPECT_EQ(speakingDone + waitingDone, 0);
    for (const auto& engine : fixture.speech.engines())
        EXPECT_FALSE(engine->isSpeaking());
    EXPECT_EQ(fixture.speech.engines().size(), 2u);
}

TEST_F(SpeechRequesterTest, AFailedUtteranceCountsAsFinishedAndTheWaitIsAParameter)
{
    // A separate requester on the same fakes that waits 200 ms.
    SpeechRequester slow(fixture.scheduler, fixture.speech, testSettings(200ms));
    int done = 0;
    const auto sent = request("किताब", done);
    slow.speak(sent);
    fixture.scheduler.advance(199);
    EXPECT_TRUE(fixture.newestSpeech().spokenTexts().isEmpty());
    // The 200th ms hands the text to the engine.
    fixture.scheduler.advance(1);
    // A failure runs onDone and completes the player just as a normal end does.
    fixture.newestSpeech().failSpeaking("no voice");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stateOf(sent), PlayerState::completed);
}

}  // namespace
}  // namespace tavrinex

namespace tavrinex {
namespace {

// Uses the same 50 ms settings, for requests marked outlivesOvertaking.
class OvertakenSpeechTest : public ::testing::Test {
protected:
    testing::LessonFixture fixture;
    SpeechRequester speech{fixture.scheduler, fixture.speech, testSettings()};
};

TEST_F(OvertakenSpeechTest, AStepThatMustComeRunsOnceAfterTheRequestThatOvertookIt)
{
    // Overtaken while speaking and while still waiting.
    for (const auto beforeOvertaking : {60ms, 20ms}) {
        // At 60 ms the first request is past its 50 ms wait and speaking; at 20 ms it is still
        // waiting.
        SCOPED_TRACE(beforeOvertaking.count());
        int success = 0, letter = 0;
        speech.speak({.text = "Well done", .onDone = [&] { ++success; }, .outlivesOvertaking = true});
        fixture.scheduler.advance(beforeOvertaking.count());
        speech.speak({.text = "x", .onDone = [&] { ++letter; }});
        fixture.scheduler.advance(50);
        EXPECT_EQ(success, 0);
        // "x" is a lone character, so both onDone calls wait for its 100 ms tail, and "x"'s own
        // runs first.
        fixture.newestSpeech().finishSpeaking();
        fixture.scheduler.advance(100);
        EXPECT_EQ(letter, 1);
        EXPECT_EQ(success, 1);
        // A second end report does not run the handed-on step again.
        fixture.newestSpeech().finishSpeaking();
        EXPECT_EQ(success, 1);
    }
}

TEST_F(OvertakenSpeechTest, AStepHandedOnRunsAtOnceWhenItsNewRequestIsOvertakenTooAndNeverAfterDispose)
{
    int success = 0;
    speech.speak({.text = "Well done", .onDone = [&] { ++success; }, .outlivesOvertaking = true});
    fixture.scheduler.advance(60);
    // The step is handed on to "x" instead of being run.
    speech.speak({.text = "x"});
    EXPECT_EQ(success, 0);
    // "y" overtakes "x" as well, so the handed-on step runs at once rather than passing further.
    speech.speak({.text = "y"});
    EXPECT_EQ(success, 1);
    fixture.scheduler.advance(60);
    fixture.newestSpeech().finishSpeaking();
    // When "y" ends, the step does not run a second time.
    fixture.scheduler.advance(200);
    EXPECT_EQ(success, 1);

    speech.speak({.text = "Well done", .onDone = [&] { ++success; }, .outlivesOvertaking = true});
    fixture.scheduler.advance(60);
    speech.speak({.text = "x"});
    // Disposing after a hand-on drops the step for good.
    speech.dispose();
    fixture.scheduler.advance(500);
    EXPECT_EQ(success, 1);
}

}  // namespace
}  // namespace tavrinex
