/*
 * Tests drive FormFieldSpeech, which speaks the character that a left or right arrow moves the
 * cursor onto. They use a fake text-to-speech factory and a virtual scheduler. A key stops the
 * engine at once, waits 100 ms, sets the form voice and speaks; a failed utterance is retried 200
 * ms later, up to three attempts, and a newer key cancels anything still waiting. Hidden fields
 * speak "star", and one test checks that no log line ever holds a field's characters.
 * FormFieldSpeechAttachment connects this to a QLineEdit's key presses and echo mode.
 */
#include "core/util/forms/form_field_speech.h"

#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/virtual_scheduler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

constexpr auto left = ArrowDirection::left;
constexpr auto right = ArrowDirection::right;

class FormFieldSpeechTest : public ::testing::Test {
protected:
    // The fixture's engine is the first one the factory made; NothingWaitingRunsOnceTheFormIsGone
    // gets a second one by building a new FormFieldSpeech.
    FakeTextToSpeech& engine() { return *speechEngines.engines().front(); }

    // What the engine is asked to say for one key, once the pause has passed.
    QStringList spokenFor(const FieldCursor& field, ArrowDirection direction)
    {
        // Only texts added after this count is taken are returned, so earlier keys in the same
        // test do not leak into the result.
        const qsizetype before = engine().spokenTexts().size();
        speech->speakCharacter(field, direction);
        // The 100 ms matches the pause before speaking; less would return nothing.
        scheduler.advance(100);
        // Finishing the utterance counts as success, so no retry is left scheduled to speak again
        // during a later case.
        if (engine().isSpeaking())
            engine().finishSpeaking();
        return engine().spokenTexts().mid(before);
    }

    // Only the developer channel is read here; the leak check reads log.allLines() instead.
    QStringList logLines() const { return log.lines(LogChannel::Developer); }

    LogCapture log;
    FakeTextToSpeechFactory speechEngines;
    VirtualScheduler scheduler;
    // The optional lets a test destroy and rebuild the speech object. The lambda's value is the
    // language announcements are spoken in, as VisibilityIsAnnouncedAndTheCourseVoiceComesBack
    // shows.
    std::optional<FormFieldSpeech> speech{std::in_place, speechEngines, scheduler, [] { return QString("hi-IN"); }};
};

TEST_F(FormFieldSpeechTest, SpeaksTheCharacterTheCursorReaches)
{
    struct Case {
        QString text;
        int cursor;
        ArrowDirection direction;
        QString spoken;   // empty: nothing
        QString logLine;  // the line it writes instead
    };
    // Left speaks the character just before the cursor, and stays at index 0 when the cursor is
    // already at the start. Right speaks the character just after the new position. For "abc"
    // cursor 2 right, the new position 3 equals the length, so the invalid-position line is logged
    // instead. In "a c", both cursor 2 left and cursor 0 right land on index 1, the blank, which
    // is skipped with its own log line.
    const Case cases[] = {
        {"abc", 3, left, "c", ""},
        {"abc", 0, right, "b", ""},
        {"abc", 0, left, "a", ""},  // the cursor stays at the start
        {"abc", 1, right, "c", ""},
        {"abc", 3, right, "", "Invalid cursor position or empty text: cursorPos=3, textLength=3"},
        {"abc", 2, right, "", "Invalid cursor position or empty text: cursorPos=3, textLength=3"},
        {"", 0, left, "", "Invalid cursor position or empty text: cursorPos=0, textLength=0"},
        {"a c", 2, left, "", "Skipping empty character at position 1"},
        {"a c", 0, right, "", "Skipping empty character at position 1"},
        {QString::fromUtf8("कमल"), 1, left, QString::fromUtf8("क"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " cursor " + std::to_string(c.cursor) +
                     (c.direction == left ? " left" : " right"));
        // Counting lines first means the expected line must come from this case and not from an
        // earlier one with the same text.
        const qsizetype linesBefore = logLines().size();
        const QStringList spoken = spokenFor({c.text, c.cursor, false}, c.direction);
        // An empty spoken value means the engine got no text at all.
        EXPECT_EQ(spoken, c.spoken.isEmpty() ? QStringList() : QStringList{c.spoken});
        if (!c.logLine.isEmpty()) {
            EXPECT_TRUE(logLines().mid(linesBefore).contains(c.logLine)) << logLines().join('\n').toStdString();
        }
    }
}

// The stop and the initialization log happen during the call itself, before the pause. The
// settings changed during the pause are overwritten at 100 ms: language, rate, volume and pitch
// are set again for each character, not once when the object is built.
TEST_F(FormFieldSpeechTest, StopsPausesAndSetsTheFormVoiceBeforeEachCharacter)
{
    speech->speakCharacter({"abc", 3, false}, left);
    EXPECT_EQ(logLines(), QStringList{"TTS initialized successfully"});
    EXPECT_EQ(engine().stopCount(), 1);
    // Another user of the same engine could leave settings like these behind.
    engine().setLanguage("hi-IN");
    engine().setSpeechRate(0.3);
    engine().setVolume(0.2);
    engine().setPitch(1.4);

    scheduler.advance(99);
    EXPECT_TRUE(engine().spokenTexts().isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(engine().spokenTexts(), QStringList{"c"});
    EXPECT_EQ(engine().language(), "en-US");
    EXPECT_EQ(engine().rate(), 0.5);
    EXPECT_EQ(engine().volume(), 1.0);
    EXPECT_EQ(engine().pitch(), 1.0);
}

// First attempt at 100 ms; its failure schedules the next 200 ms later, so at 199 ms there is
// still one text and at 200 ms two. The third failure ends the attempts, leaving three "c", an
// attempt log naming position 2 (the index of "c") and a final line.
TEST_F(FormFieldSpeechTest, TriesThreeTimesTwoHundredMillisecondsApart)
{
    speech->speakCharacter({"abc", 3, false}, left);
    scheduler.advance(100);
    engine().failSpeaking("The text cannot be spoken");
    scheduler.advance(199);
    EXPECT_EQ(engine().spokenTexts().size(), 1);
    scheduler.advance(1);
    EXPECT_EQ(engine().spokenTexts().size(), 2);
    engine().failSpeaking("The text cannot be spoken");
    scheduler.advance(200);
    engine().failSpeaking("The text cannot be spoken");
    scheduler.advance(10000);
    EXPECT_EQ(engine().spokenTexts(), QStringList({"c", "c", "c"}));
    EXPECT_TRUE(logLines().contains("Speaking attempt 3 of 3 at position 2 failed: The text cannot be spoken"));
    EXPECT_EQ(logLines().last(), "Character at position 2 not spoken after 3 attempts");

    // A later success ends the attempts.
    speech->speakCharacter({"abc", 0, false}, right);
    scheduler.advance(100);
    engine().failSpeaking("The text cannot be spoken");
    scheduler.advance(200);
    engine().finishSpeaking();
    scheduler.advance(10000);
    EXPECT_EQ(engine().spokenTexts().mid(3), QStringList({"b", "b"}));
    EXPECT_EQ(logLines().last(), "Character spoken at position 1");
}

TEST_F(FormFieldSpeechTest, TheNewestKeyWins)
{
    // The first key is still in its pause at 50 ms when the second arrives, so only the second,
    // left at cursor 0, speaks "a".
    speech->speakCharacter({"abc", 3, false}, left);
    scheduler.advance(50);
    speech->speakCharacter({"abc", 0, false}, left);
    scheduler.advance(1000);
    EXPECT_EQ(engine().spokenTexts(), QStringList{"a"});

    // A retry waiting for its turn gives way too.
    engine().failSpeaking("The text cannot be spoken");
    // The failed "a" has a retry waiting 200 ms; this key cancels it, so only "b" follows.
    speech->speakCharacter({"abc", 0, false}, right);
    scheduler.advance(1000);
    EXPECT_EQ(engine().spokenTexts(), QStringList({"a", "b"}));
}

TEST_F(FormFieldSpeechTest, AHiddenCharacterIsStarAndNoCharacterIsEverLogged)
{
    // Characters that no log line holds of its own accord.
    const QChar snowman(0x2603);
    const QChar umbrella(0x2602);
    const QString secret = QString(snowman) + umbrella + u' ' + snowman;
    QStringList spoken;
    // Five cursor positions in both directions make ten keys. Right from cursor 3 or 4 lands past
    // the end, which leaves eight "star".
    for (int cursor = 0; cursor <= secret.size(); ++cursor) {
        for (const ArrowDirection direction : {left, right})
            spoken += spokenFor({secret, cursor, true}, direction);
    }
    // Every character, the blank included, is "star"; only past the end is nothing said.
    EXPECT_EQ(spoken, QStringList(8, "star"));

    // Shown, the characters are spoken, through every path that logs.
    EXPECT_EQ(spokenFor({secret, 1, false}, left), QStringList{QString(snowman)});
    // Cursor 2 left lands on index 1; three failures run every attempt and the final failure line
    // with a real character in play.
    speech->speakCharacter({secret, 2, false}, left);
    scheduler.advance(100);
    for (int attempt = 0; attempt < 3; ++attempt) {
        engine().failSpeaking("The text cannot be spoken");
        scheduler.advance(200);
    }
    // Right from 4 reaches the invalid-position log, and left from 3 lands on the blank at index 2
    // and reaches the skip log, so each logging path has run with these characters present.
    spokenFor({secret, 4, false}, right);
    spokenFor({secret, 3, false}, left);

    // The umbrella did reach the engine, so its absence from the log is not because it was never
    // spoken.
    EXPECT_TRUE(engine().spokenTexts().contains(QString(umbrella)));
    for (const QString& line : log.allLines())
        EXPECT_FALSE(line.contains(snowman) || line.contains(umbrella)) << line.toStdString();
}

// An announcement stops the engine and speaks at once, with no pause, in the language from the
// fixture's lambda. The next character puts the form voice back.
TEST_F(FormFieldSpeechTest, VisibilityIsAnnouncedAndTheCourseVoiceComesBack)
{
    speech->announceVisibility(true);
    EXPECT_EQ(engine().stopCount(), 1);
    EXPECT_EQ(engine().spokenTexts(), QStringList{"Pin is visible on screen"});
    EXPECT_EQ(engine().language(), "hi-IN");
    speech->announceVisibility(false);
    EXPECT_EQ(engine().spokenTexts().last(), "Pin is not visible on screen");

    EXPECT_EQ(spokenFor({"abc", 3, false}, left), QStringList{"c"});
    EXPECT_EQ(engine().language(), "en-US");
}

// The first half drops a key still in its pause; the second drops a retry that a failure
// scheduled. Either way pendingCount is 0 right after the reset, so the destructor cancels
// scheduled work and leaves no task to run against a destroyed object.
TEST_F(FormFieldSpeechTest, NothingWaitingRunsOnceTheFormIsGone)
{
    speech->speakCharacter({"abc", 3, false}, left);
    speech.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(1000);
    EXPECT_TRUE(engine().spokenTexts().isEmpty());

    // The same factory makes a fresh engine for the new object, found at the back of its list.
    speech.emplace(speechEngines, scheduler, [] { return QString("hi-IN"); });
    FakeTextToSpeech& second = *speechEngines.engines().back();
    speech->speakCharacter({"abc", 3, false}, left);
    scheduler.advance(100);
    second.failSpeaking("The text cannot be spoken");
    const int stops = second.stopCount();
    speech.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(1000);
    // The old utterance finishing after the reset must start nothing; one text shows no retry
    // followed.
    second.finishSpeaking();
    EXPECT_EQ(second.spokenTexts().size(), 1);
    // The shared output may already speak for the next screen: leaving does not silence it.
    EXPECT_EQ(second.stopCount(), stops);
}

class FormFieldSpeechAttachmentTest : public FormFieldSpeechTest {
protected:
    // The text "pin9" gives distinct characters to tell positions apart, and the field is shown
    // before key events are sent to it.
    FormFieldSpeechAttachmentTest()
    {
        field.setText("pin9");
        field.show();
    }

    // The event goes straight to the field, without focus; repeat marks an auto-repeated press.
    QStringList spokenForKey(QEvent::Type type, Qt::Key key, bool repeat = false)
    {
        const qsizetype before = engine().spokenTexts().size();
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(&field, &event);
        scheduler.advance(100);
        if (engine().isSpeaking())
            engine().finishSpeaking();
        return engine().spokenTexts().mid(before);
    }

    QLineEdit field;
};

// A secret attachment sets password echo. From cursor 4, Left speaks "star" and still moves the
// field to 3. Once shown, Left from 3 speaks index 2, "n". Hidden again, Right from 2 speaks index
// 3 as "star". The loop confirms that "p", "i" and "9" never reached the engine.
TEST_F(FormFieldSpeechAttachmentTest, ASecretFieldSaysStarUntilItIsShown)
{
    auto* attachment = new FormFieldSpeechAttachment(field, *speech, FormFieldSpeechAttachment::Secrecy::secret);
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
    field.setCursorPosition(4);

    EXPECT_EQ(spokenForKey(QEvent::KeyPress, Qt::Key_Left), QStringList{"star"});
    EXPECT_EQ(field.cursorPosition(), 3);  // the field still moves
    attachment->setShown(true);
    EXPECT_EQ(field.echoMode(), QLineEdit::Normal);
    EXPECT_EQ(spokenForKey(QEvent::KeyPress, Qt::Key_Left), QStringList{"n"});
    attachment->setShown(false);
    EXPECT_EQ(spokenForKey(QEvent::KeyPress, Qt::Key_Right), QStringList{"star"});

    for (const QString& text : engine().spokenTexts())
        EXPECT_TRUE(text == "star" || text == "n") << text.toStdString();
}

// Two attachments share one speech object. The shown secret field's "9" is sent as a secret text,
// while the plain field's "e" (Left from 4, index 3) is sent as ordinary text and leaves the
// secret list unchanged.
TEST_F(FormFieldSpeechAttachmentTest, ASecretFieldsCharactersAreSpokenAsSecretsEvenWhenShown)
{
    QLineEdit plain;
    plain.setText("name");
    new FormFieldSpeechAttachment(plain, *speech);
    auto* attachment = new FormFieldSpeechAttachment(field, *speech, FormFieldSpeechAttachment::Secrecy::secret);
    attachment->setShown(true);
    field.setCursorPosition(4);

    EXPECT_EQ(spokenForKey(QEvent::KeyPress, Qt::Key_Left), QStringList{"9"});
    EXPECT_EQ(engine().secretTexts(), QStringList{"9"});

    plain.setCursorPosition(4);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&plain, &left);
    scheduler.advance(100);
    EXPECT_EQ(engine().spokenTexts().last(), "e");
    EXPECT_EQ(engine().secretTexts(), QStringList{"9"});
}

// Right from cursor 0 speaks index 1, "i". An auto-repeated press, a release and Home speak
// nothing. Home leaves the cursor at 0, so Left there speaks the first character, "p".
TEST_F(FormFieldSpeechAttachmentTest, OnlyTheFirstPressOfLeftOrRightSpeaks)
{
    new FormFieldSpeechAttachment(field, *speech);
    field.setCursorPosition(0);

    EXPECT_EQ(spokenForKey(QEvent::KeyPress, Qt::Key_Right), QStringList{"i"});
    EXPECT_EQ(spokenForKey(QEvent::KeyPress, Qt::Key_Right, true), QStringList());
    EXPECT_EQ(spokenForKey(QEvent::KeyRelease, Qt::Key_Right), QStringList());
    EXPECT_EQ(spokenForKey(QEvent::KeyPress, Qt::Key_Home), QStringList());
    EXPECT_EQ(spokenForKey(QEvent::KeyPress, Qt::Key_Left), QStringList{"p"});
}

}  // namespace
