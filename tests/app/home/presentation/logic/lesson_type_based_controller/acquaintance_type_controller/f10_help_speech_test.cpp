/*
 * Exercises F10HelpSpeech on virtual time. speakSoon speaks a text 2000 ms later. silence and
 * dispose stop speech. The spoken engine comes from the fake factory, set to half rate and to the
 * language the callback returns. spoken() gathers the texts of every engine the factory has made,
 * in creation order.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/f10_help_speech.h"

#include "support/fake_text_to_speech.h"
#include "support/qstring_printer.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

struct F10HelpSpeechTest : ::testing::Test {
    testing::VirtualScheduler scheduler;
    testing::FakeTextToSpeechFactory factory;
    // The callback supplies the language the speaking engine is set to; here it is always hi-IN.
    F10HelpSpeech help{scheduler, factory, [] { return u"hi-IN"_s; }};

    QStringList spoken() const
    {
        QStringList texts;
        for (const auto& engine : factory.engines())
            texts += engine->spokenTexts();
        return texts;
    }
};

TEST_F(F10HelpSpeechTest, SpokenTwoSecondsLaterAtHalfRateEvenAfterAnotherKeySilencedIt)
{
    help.speakSoon(u"help"_s);
    scheduler.advance(1000);
    // silence at 1000 ms does not cancel the pending help: it is still spoken at 2000 ms.
    help.silence();
    ASSERT_EQ(factory.engines().size(), 1U);
    EXPECT_TRUE(spoken().isEmpty());

    scheduler.advance(1000);
    // A second engine appears for the help itself; one already existed before the delay ran out.
    ASSERT_EQ(factory.engines().size(), 2U);
    const auto& engine = *factory.engines().back();
    EXPECT_EQ(engine.spokenTexts(), QStringList{u"help"_s});
    EXPECT_EQ(engine.rate(), 0.5);
    EXPECT_EQ(engine.language(), u"hi-IN"_s);

    // The next key stops it through the engine that speaks.
    help.silence();
    EXPECT_FALSE(engine.isSpeaking());
}

TEST_F(F10HelpSpeechTest, EachF10IsSpokenAndNothingAfterDispose)
{
    help.speakSoon(u"help"_s);
    scheduler.advance(500);
    // The second request is due at 2500 ms, so at 2000 ms only one help has been spoken.
    help.speakSoon(u"help"_s);
    scheduler.advance(1500);
    EXPECT_EQ(spoken(), QStringList{u"help"_s});

    // dispose at 2000 ms stops the speaking engine and drops the second request; after that,
    // neither a new speakSoon nor silence produces speech.
    help.dispose();
    EXPECT_FALSE(factory.engines().back()->isSpeaking());
    scheduler.advance(5000);
    help.speakSoon(u"help"_s);
    help.silence();
    scheduler.advance(5000);
    EXPECT_EQ(spoken(), QStringList{u"help"_s});
}

}  // namespace
}  // namespace tavrinex
