/*
 * End-to-end run of the English–Marathi lesson at list index 4. It waits for the first sub task,
 * types "ask" and "flask", and expects one of the course's "Last" recordings to play. It then
 * expects the task to restart at "ask", types both words again, and checks that the screen closes,
 * that a completed progress POST goes to the server and that a local progress row is stored.
 * recording reads the extracted course audio, and answer types one word.
 */
#include "lesson_end_to_end.h"
#include "core/util/content/content_file.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

#include <QFile>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class WordPracticeReinforcementEndToEndTest : public LessonEndToEndTest {
protected:
    // A recording of the "EN_MR" course as the download extracted it.
    static QByteArray recording(const QStringList& subFolders, const QString& fileName)
    {
        // The returned folder is dereferenced without a check, so the course content must already
        // have been downloaded and extracted by the login and lesson steps.
        const QString folder = *courseContentFolder(AppDirectories::applicationSupport(), "en_mr", subFolders);
        QFile file(toFileSystemPath(folder + fileName));
        // A file that cannot be opened yields an empty array rather than failing, which is why the
        // check below skips empty messages.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The word typed key by key, then Enter, its answer heard to its end.
    void answer(const QString& word)
    {
        for (const QChar key : word) {
            keyboard.tap(key.unicode());
            // Gives the app 200 ms to handle each key before the next one, so no keystroke is
            // dropped or merged.
            runFor(200);
        }
        // The Enter name is stored as text, so it is parsed as a number to get the key code that
        // tap expects.
        tap(QString(named_keys::enter).toULongLong());
    }
};

TEST_F(WordPracticeReinforcementEndToEndTest, LessonFiveRunsItsTaskAgainAfterTheLastMessageAndStoresItsProgress)
{
    Application application(services, root);
    logInAndChooseEnglishMarathi();
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 4, "WordPracticeReinforcement"));
    // The cast assumes the top widget is the text box screen; openLessonFromTheList has already
    // asserted the lesson's object name.
    auto& screen = *static_cast<TextBoxLessonScreen*>(application.navigator().topWidget());
    // The controller has no sub task until the lesson's opening instructions finish, so the test
    // waits for one before typing.
    ASSERT_TRUE(hearUntil([&] { return screen.controller().record().subTask.has_value(); }));
    EXPECT_EQ(focusedElement(), silentFocus);

    // The course's "Last" messages, one drawn for the run.
    QList<QByteArray> lastMessages;
    for (const QString& name : Constants::finalAudio)
        lastMessages << recording({"reinforcements", "audios", "instructions"}, name);
    // This only proves finalAudio names at least one file; whether a file was read is handled by
    // the isEmpty filter below.
    ASSERT_FALSE(lastMessages.isEmpty());
    answer("ask");
    answer("flask");
    // The course repeats a reinforced task once: its one run again opens with a "Last" message.
    ASSERT_TRUE(hearUntil([&] {
        // Passes as soon as any nonempty "Last" recording has been played, because the course
        // picks one of them per run.
        return std::any_of(lastMessages.begin(), lastMessages.end(),
                           [&](const QByteArray& message) { return !message.isEmpty() && played(message); });
    }));
    // The repeated run must begin again at the first word, so the test waits for the sub task to
    // expect "ask" before typing.
    ASSERT_TRUE(hearUntil([&] { return screen.controller().record().subTask->expectedInput == "ask"; }));
    answer("ask");
    answer("flask");

    // The test continues only once the lesson screen is no longer on top, meaning the second run
    // ended the lesson.
    ASSERT_TRUE(hearUntil([&] { return application.navigator().topWidget()->objectName() != "WordPracticeReinforcement"; }));
    const auto sentCompleted = [&] {
        // Scans every recorded POST to user_progress_trackings for a body that contains both
        // "2006" and "completed".
        for (const auto& request : server.requests("POST", "user_progress_trackings"))
            if (request.body.find("2006") != std::string::npos && request.body.find("completed") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(hearUntil(sentCompleted));
    const auto rows = HomeRemoteDatasource::instance().database().query(
        "SELECT sublesson_id FROM user_progress_table WHERE lesson_id = '2005'");
    // At least one progress row for lesson '2005' must be stored locally; the sublesson_id values
    // are not checked.
    ASSERT_FALSE(rows.empty());
}

}  // namespace
