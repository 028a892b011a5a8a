/*
 * Runs lesson 3 of the Hindi course through its word practice, where characters are typed one key
 * at a time into the text box and Enter submits the word. Each character's recording is read from
 * the character audio folder, and the feedback messages from the right/wrong message folder. The
 * checks therefore compare the exact bytes a fake player received. The test types a wrong word,
 * then the right one, then the lesson's remaining answers. Finally it waits for the completed
 * record of sub-lesson 1004 on the fake server and for a row of lesson 1003 in the local progress
 * table.
 */
#include "application_end_to_end.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class WordPracticeEndToEndTest : public ApplicationEndToEndTest {
protected:
    // Each character heard before the next key, which comes too late to make a double press.
    void typeWord(std::initializer_list<const char*> characters)
    {
        for (const char* character : characters) {
            // keyFor gives the key code for each character string.
            keyboard.tap(keyFor(character));
            runFor(2000);
        }
    }
    void answer()
    {
        // Ten seconds let the feedback, and any audio for the next item, play before the next key.
        keyboard.tap(QString(named_keys::enter).toULongLong());
        runFor(10000);
    }
    static QByteArray characterSound(const QString& file) { return fileAt(Constants::getCharacterAudioFilePath() + file); }
    static QByteArray message(const QString& file) { return fileAt(Constants::getRightWrongAudioMessagePath() + file); }
};

TEST_F(WordPracticeEndToEndTest, LessonThreeIsTypedWithEachKeyAndTheFeedbackHeardAndItsProgressIsStored)
{
    Application application(services, root);
    logInAndChooseHindi();
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 2, "WordPractice"));
    auto& screen = *static_cast<TextBoxLessonScreen*>(application.navigator().topWidget());
    const TextBoxModel& box = static_cast<WordPracticeController&>(screen.controller()).textBox();
    runFor(10000);

    // A wrong word for " कर ": each character in the box and heard in its recording, then the
    // warning, and the box starts again.
    const QByteArray ka = characterSound("character_1001.wav");
    const QByteArray ra = characterSound("character_1002.wav");
    const QByteArray pa = characterSound("character_1003.wav");
    const QByteArray warning = message("message_1003.wav");
    // An empty file would make the played checks below meaningless, so the test stops here
    // instead.
    ASSERT_FALSE(ka.isEmpty() || ra.isEmpty() || pa.isEmpty() || warning.isEmpty());
    // Checked as unplayed first, so the later check shows that typing this key played it.
    ASSERT_FALSE(played(ka));
    typeWord({"क"});
    EXPECT_EQ(box.text(), "क");
    EXPECT_TRUE(played(ka));
    typeWord({"प"});
    EXPECT_EQ(box.text(), "कप");
    EXPECT_TRUE(played(pa));
    EXPECT_FALSE(played(warning));
    // कप is not the expected word, so Enter plays the warning and clears the typed characters.
    answer();
    EXPECT_TRUE(played(warning));
    EXPECT_TRUE(box.typedCharacters().isEmpty());

    // The right word, without the blanks around it, brings an appreciation.
    ASSERT_FALSE(played(ra));
    typeWord({"क", "र"});
    EXPECT_TRUE(played(ra));
    answer();
    // Either appreciation message is accepted.
    EXPECT_TRUE(played(message("message_1001.wav")) || played(message("message_1002.wav")));

    // The other words, the Enter answer and the matra.
    typeWord({"प", "र"});
    answer();
    typeWord({"त", "प"});
    answer();
    answer();
    typeWord({"ा"});
    answer();

    // Leaving the word practice screen marks the end of the lesson's answers.
    ASSERT_TRUE(hearUntil([&] { return application.navigator().topWidget()->objectName() != "WordPractice"; }));
    const auto sentCompleted = [&] {
        for (const auto& request : server.requests("POST", "user_progress_trackings"))
            if (request.body.find("1004") != std::string::npos && request.body.find("completed") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(hearUntil(sentCompleted));
    const auto rows = HomeRemoteDatasource::instance().database().query(
        "SELECT sublesson_id FROM user_progress_table WHERE lesson_id = '1003'");
    ASSERT_FALSE(rows.empty());
}

}  // namespace
