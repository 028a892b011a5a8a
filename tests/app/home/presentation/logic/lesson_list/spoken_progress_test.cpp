// The spoken progress of the long content stages, on virtual time.
#include "home/presentation/logic/lesson_list/spoken_progress.h"
#include "support/fake_text_to_speech.h"
#include "support/qstring_printer.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// Fixture that wires one SpokenProgress run to a virtual scheduler, a fake speech engine and the
// stored progress value, so every delay is driven by advance rather than real time.
class SpokenProgressTest : public ::testing::Test {
protected:
    // closeAfterHundred defaults to true; TheDownloadKeepsStoringAfterHundred passes false to show
    // that storing continues past 100 %.
    std::shared_ptr<SpokenProgress> start(bool closeAfterHundred = true)
    {
        return SpokenProgress::start(scheduler, speech, progress, closeAfterHundred);
    }
    // One tick is 3000 ms of virtual time, the period these tests wait for each announcement.
    void tick() { scheduler.advance(3000); }

    testing::VirtualScheduler scheduler;
    testing::FakeTextToSpeech speech;
    Observable<double> progress{0.0};
};

TEST_F(SpokenProgressTest, TicksSpeakThePercentageReachedAndHundredOnceEndsThem)
{
    auto run = start();
    // onProgress(0.5) stores 0.5 at once, but nothing is said until the next tick speaks "50 %".
    run->onProgress(0.5);
    EXPECT_EQ(progress.value(), 0.5);
    EXPECT_TRUE(speech.spokenTexts().isEmpty());
    tick();
    EXPECT_EQ(speech.spokenTexts(), QStringList({"50 %"}));
    speech.finishSpeaking();
    run->onProgress(0.97);
    tick();
    EXPECT_EQ(speech.spokenTexts(), QStringList({"50 %", "97 %"}));

    // 0.975 already counts as hundred: "100 %" is spoken in the same call, without waiting for a
    // tick.
    run->onProgress(0.975);
    EXPECT_EQ(speech.spokenTexts(), QStringList({"50 %", "97 %", "100 %"}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);  // the timer stopped in the same turn
    run->onProgress(0.99);                    // stored until "100 %" has been spoken
    EXPECT_EQ(progress.value(), 0.99);
    const int stopsBefore = speech.stopCount();
    // Ending the "100 %" announcement stops the engine once more and closes the run, so the later
    // 1.0 is neither stored nor spoken.
    speech.finishSpeaking();
    EXPECT_EQ(speech.stopCount(), stopsBefore + 1);

    run->onProgress(1.0);
    tick();
    tick();
    EXPECT_EQ(progress.value(), 0.99);
    EXPECT_EQ(speech.spokenTexts(), QStringList({"50 %", "97 %", "100 %"}));
}

TEST_F(SpokenProgressTest, AnAnnouncementStillSpokenLetsATickPassAndStoresItsFractionWhenDone)
{
    auto run = start();
    run->onProgress(0.2);
    tick();
    // The tick at 61 finds "20 %" still being spoken, so it says nothing and 0.4 waits.
    run->onProgress(0.4);
    tick();
    EXPECT_EQ(speech.spokenTexts(), QStringList({"20 %"}));
    // Resetting the stored value shows that 0.4 is written only when the speech finishes, not when
    // it arrived.
    progress.set(0.0);
    speech.finishSpeaking();
    EXPECT_EQ(progress.value(), 0.4);
    tick();
    EXPECT_EQ(speech.spokenTexts(), QStringList({"20 %", "40 %"}));
}

TEST_F(SpokenProgressTest, TheDownloadKeepsStoringAfterHundred)
{
    auto run = start(false);
    run->onProgress(0.98);
    speech.finishSpeaking();
    run->onProgress(1.0);
    EXPECT_EQ(progress.value(), 1.0);
    EXPECT_EQ(speech.spokenTexts(), QStringList({"100 %"}));
}

TEST_F(SpokenProgressTest, AClosedOrReleasedRunSaysAndStoresNothingMore)
{
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released);
        // The fake engine and the stored value are reset so each pass starts from an empty state.
        speech = {};
        progress.set(0.0);
        auto run = start();
        run->onProgress(0.3);
        // Both release and close must stop the timer and drop later fractions, so 0.3, given
        // before, stays the last stored value.
        released ? run->release() : run->close();
        run->onProgress(0.6);
        tick();
        EXPECT_EQ(progress.value(), 0.3);
        EXPECT_TRUE(speech.spokenTexts().isEmpty());
        EXPECT_EQ(scheduler.pendingCount(), 0u);
    }
}

}  // namespace
}  // namespace tavrinex
