#include "platform/espeak_text_to_speech.h"
#include "support/log_capture.h"
#include "support/real_audio.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;
using testing::runEventsFor;
using testing::waitFor;

// What one speech handle reported.
struct Reports {
    int completions = 0;
    QStringList errors;

    void attach(TextToSpeech& speech)
    {
        speech.setCompletionHandler([this] { ++completions; });
        speech.setErrorHandler([this](const AppError& error) { errors << error.message(); });
    }
};

class EspeakTextToSpeechTest : public ::testing::Test {
protected:
    EspeakTextToSpeechTest() { reports.attach(*speech); }

    testing::RealAudio audio;
    EspeakTextToSpeechFactory factory{audio.scheduler, audio.players};
    std::shared_ptr<TextToSpeech> speech = factory.createSpeech();
    Reports reports;
};

TEST_F(EspeakTextToSpeechTest, EveryCourseLanguageIsSpokenToItsEnd)
{
    const std::pair<QString, QString> cases[] = {
        {"hi-IN", "नमस्ते"}, {"mr-IN", "नमस्कार"}, {"kn-IN", "ನಮಸ್ಕಾರ"}, {"en-US", "Press Enter"}, {"de-DE", "Guten Tag"},
    };
    testing::LogCapture log;
    int expected = 0;
    for (const auto& [language, text] : cases) {
        speech->setLanguage(language);
        speech->setSpeechRate(0.5);
        speech->setPitch(1.1);
        speech->setVolume(1.0);
        speech->speak(text);
        ++expected;
        ASSERT_TRUE(waitFor([&] { return reports.completions == expected; })) << language.toStdString();
    }
    EXPECT_TRUE(reports.errors.isEmpty());
    EXPECT_TRUE(log.allLines().isEmpty()) << log.allLines().join('\n').toStdString();
}

TEST_F(EspeakTextToSpeechTest, LanguageWithoutVoiceFallsBackWithOneDiagnosticAndCompletes)
{
    testing::LogCapture log;
    speech->setLanguage(QStringLiteral("xx-XX"));
    speech->setSpeechRate(0.3);
    for (int completions = 1; completions <= 2; ++completions) {
        speech->speak(QStringLiteral("a"));
        ASSERT_TRUE(waitFor([&] { return reports.completions == completions; }));
    }
    EXPECT_EQ(log.lines(LogChannel::Developer).size(), 1);
    EXPECT_TRUE(log.lines(LogChannel::Developer).value(0).contains(QStringLiteral("xx-XX")));
}

TEST_F(EspeakTextToSpeechTest, EmptyTextCompletesAtOnce)
{
    speech->speak(QString());
    ASSERT_TRUE(waitFor([&] { return reports.completions == 1; }));
}

TEST_F(EspeakTextToSpeechTest, StoppedSpeechReportsNothingThroughAnyHandle)
{
    const QString longText = QStringLiteral("This sentence is long enough to be interrupted while it is spoken.");
    auto other = factory.createSpeech();
    Reports otherReports;
    otherReports.attach(*other);

    speech->speak(longText);  // stopped while it is synthesised
    speech->stop();
    runEventsFor(300ms);

    speech->speak(longText);  // stopped while it plays, through another handle
    runEventsFor(800ms);
    other->stop();
    runEventsFor(5s);
    EXPECT_EQ(reports.completions, 0);
    EXPECT_EQ(otherReports.completions, 0);
    EXPECT_TRUE(reports.errors.isEmpty());
}

TEST_F(EspeakTextToSpeechTest, NewSpeechThroughAnotherHandleInterruptsTheFirst)
{
    auto other = factory.createSpeech();
    Reports otherReports;
    otherReports.attach(*other);

    speech->speak(QStringLiteral("This sentence is interrupted by the next one."));
    other->speak(QStringLiteral("Next"));
    ASSERT_TRUE(waitFor([&] { return otherReports.completions == 1; }));
    runEventsFor(5s);
    EXPECT_EQ(reports.completions, 0);
}

TEST_F(EspeakTextToSpeechTest, HandleDroppedWhileSpeakingIsNeverCalled)
{
    bool called = false;
    auto dropped = factory.createSpeech();
    dropped->setCompletionHandler([&] { called = true; });
    dropped->speak(QStringLiteral("Gone"));
    dropped.reset();
    speech->speak(QStringLiteral("Still here"));
    ASSERT_TRUE(waitFor([&] { return reports.completions == 1; }));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tavrinex
