/*
 * Checks the help keys screen, which plays each key's recording and speaks its description itself
 * rather than through the screen reader. Keys are stored in the database with a recording whose
 * bytes name the key. The screen is opened on a stack whose services use a virtual scheduler, a
 * fake keyboard, fake audio players and fake speech. The clock and key presses are driven to
 * compare focus, row text, played bytes and spoken texts.
 */
#include "home/presentation/view/base_screens/key_strokes_screen.h"

#include "core/database/tables/othermaster_keystrokes_table.h"
#include "support/accessibility_probe.h"
#include "support/database_test.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/fake_text_to_speech.h"
#include "support/lesson_session.h"
#include "support/stored_lesson_course.h"
#include "support/table_rows.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class KeyStrokesScreenTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        StoredLessonCourse::chooseCourse();
        screens.root.resize(1280, 720);
        showActive(screens.root);
    }
    // Stores a key row and its recording, whose bytes read "key <id>". The description audio is
    // "null", so the description has no recording.
    void storeKey(const QString& id, const QString& key)
    {
        insertRow<OtherMasterKeyStrokesTable>(database().database(),
                                              {{"server_id", id},
                                               {"key", key},
                                               {"description", "What " + key + " does"},
                                               {"key_audio", "key_" + id + ".wav"},
                                               {"description_audio", "null"},
                                               {"course_language_id", StoredLessonCourse::code}});
        StoredLessonCourse::storeRecording({"keystrokes", "audios", "keys"}, "key_" + id + ".wav", "key " + id.toUtf8());
    }
    KeyStrokesScreen& open()
    {
        screens.navigator.push(Route::page(QString(), [this] {
            return std::make_unique<KeyStrokesScreen>(screens.context, [] {});
        }));
        return *static_cast<KeyStrokesScreen*>(screens.navigator.topWidget());
    }
    // The row's first label carries its numbered text.
    static QString rowText(QWidget* row) { return row->findChildren<QLabel*>().at(0)->text(); }

    VirtualScheduler scheduler;
    FakeKeyboard keyboard;
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    // The services point at the members above, which are declared first so they exist before the
    // screen stack uses them.
    PlatformServices services{.scheduler = &scheduler, .keyboard = &keyboard, .audioPlayers = &players, .speech = &speech};
    LessonScreenStack screens{services};
};

TEST_F(KeyStrokesScreenTest, NumberedRowsSpeakAsTheFocusReachesThem)
{
    storeKey("1", "F1");
    storeKey("2", "instruction");
    KeyStrokesScreen& screen = open();
    // The screen speaks for itself: the screen reader finds its focus, on the title or a row, and
    // nothing to say.
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(namesInAccessibleTree(screen), QStringList());
    ASSERT_EQ(screen.rows().size(), 2U);
    // Row 0 shows the key stored with id "2", so its recording is the one played first.
    EXPECT_EQ(rowText(screen.rows()[0]), "1.    instruction");
    EXPECT_EQ(rowText(screen.rows()[1]), "2.    F1");

    // After 500 ms on the virtual clock, focus has moved from the title to the first row and its
    // recording has played.
    scheduler.advance(500);
    EXPECT_EQ(QApplication::focusWidget(), screen.rows()[0]);
    EXPECT_EQ(players.players().at(0)->playedBytes().back(), "key 2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), screen.rows()[1]);
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(players.players().at(0)->playedBytes().back(), "key 1");
    // No description recording: it is spoken after the key's name.
    scheduler.runPending();
    // Ending the key recording lets the description, which has no recording, be spoken by the
    // speech engine.
    players.players().at(0)->finishPlaying();
    EXPECT_EQ(speech.engines().back()->spokenTexts(), QStringList({"What F1 does"}));
}

TEST_F(KeyStrokesScreenTest, ACourseWithoutHelpKeysSaysSo)
{
    KeyStrokesScreen& screen = open();
    // With no stored keys the screen shows a status text in place of rows and puts focus on it.
    EXPECT_EQ(screen.statusText(), "Help Keys List is null");
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Help Keys List is null", true}));
}

}  // namespace
