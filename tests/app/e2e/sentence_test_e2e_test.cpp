/*
 * Drives lesson 9 of the English course taught in Marathi through its sentence sub-lessons and
 * then its test, typing each sentence key by key as a keyboard user would. The answer helper
 * pauses after every key so that each character's feedback plays before the next key. The
 * recording helper reads a course audio file from the extracted content, so played() can compare
 * exact bytes. The test checks the success recording after the first sentence, the score and
 * counters after the test, and the completed row in the local progress table.
 */
#include "lesson_end_to_end.h"
#include "core/util/content/content_file.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"

#include <QFile>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class SentenceTestEndToEndTest : public LessonEndToEndTest {
protected:
    // The sentence typed key by key, each character heard, then Enter; its success is heard.
    void answer(const QString& sentence)
    {
        for (const QChar key : sentence) {
            keyboard.tap(key.unicode());
            runFor(500);
        }
        // Enter is sent as the numeric key code held by named_keys::enter, parsed from its string
        // form.
        tap(QString(named_keys::enter).toULongLong());
    }
    static QByteArray recording(const QStringList& subFolders, const QString& fileName)
    {
        const QString folder = *courseContentFolder(AppDirectories::applicationSupport(), "en_mr", subFolders);
        QFile file(toFileSystemPath(folder + fileName));
        // A missing or unreadable file yields an empty array rather than failing here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SentenceTestEndToEndTest, LessonNineIsTypedSentenceBySentenceToAGoodSummaryAndItsCompletedRow)
{
    Application application(services, root);
    logInAndChooseEnglishMarathi();
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 8, "SentenceTest"));
    runFor(5000);
    EXPECT_EQ(Constants::currentLessonTitle, "9. अंतिम चाचणी");
    answer("dad asks a lad");
    EXPECT_TRUE(played(recording({"sub_tasks", "audios", "info_success"}, "sub_task_info_success_2026.wav")));
    for (const char* sentence : {"all lads fall", "a sad dad", "ask a lad"})
        answer(sentence);

    // ASSERT_NO_FATAL_FAILURE stops the test if an assertion inside the helper failed, so the test
    // answers are never typed into the wrong screen.
    ASSERT_NO_FATAL_FAILURE(enterTheTest(application, "SentenceTest"));
    answer("lads ask dad");
    answer("a fall");

    ASSERT_TRUE(hearUntil([&] { return focusedLabelText() == "Test Score : Good"; }));
    EXPECT_EQ(Constants::marksObtained, 6);
    EXPECT_EQ(Constants::totalAttempted, 6);
    ASSERT_TRUE(hearUntil([&] {
        const auto rows = HomeRemoteDatasource::instance().userProgressTable().select();
        return std::any_of(rows.begin(), rows.end(), [](const UserProgressTableData& row) {
            return row.sublesson_id == "3000" && row.status == "completed" && row.lesson_completed == 1;
        });
    }));
}

}  // namespace
