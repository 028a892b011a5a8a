#include "lesson_end_to_end.h"
#include "core/util/content/content_file.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"

#include <QFile>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class FirstTestEndToEndTest : public LessonEndToEndTest {
protected:
    void tapKey(QLatin1StringView key)
    {
        keyboard.tap(QString(key).toULongLong());
        runFor(1000);
    }
    QStringList spoken() const
    {
        QStringList texts;
        for (const auto& engine : speech.engines())
            texts += engine->spokenTexts();
        return texts;
    }
    // Types the text key by key, each character heard, and hands it in; its success is heard.
    void answer(const QString& typed)
    {
        for (const QChar key : typed) {
            keyboard.tap(key.unicode());
            runFor(1000);
        }
        keyboard.tap(QString(named_keys::enter).toULongLong());
        runFor(5000);
    }
    // A recording of the "EN_MR" course as the download extracted it.
    static QByteArray recording(const QStringList& subFolders, const QString& fileName)
    {
        const QString folder = *courseContentFolder(AppDirectories::applicationSupport(), "en_mr", subFolders);
        QFile file(toFileSystemPath(folder + fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(FirstTestEndToEndTest, LessonSevenIsAnsweredRightAndWrongAndEditedByEarToItsSummaryWithTheSubLessonsMeansStored)
{
    Application application(services, root);
    logInAndChooseEnglishMarathi();
    auto& list = *static_cast<LessonListScreen*>(application.navigator().topWidget());
    ASSERT_TRUE(hearUntil([&] { return list.rowsView() && list.rowsView()->row(9); }));
    ASSERT_EQ(*Constants::getCurrentCourseLanguage(), "EN_MR");
    ASSERT_TRUE(hearUntil([&] { return QApplication::focusWidget() == list.rowsView()->row(0); }));
    for (int down = 0; down < 6; ++down)
        press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), list.rowsView()->row(6));
    press(Qt::Key_Return);

    // The character test: "a" and "s" right, "k" for "l" wrong; each hears its success.
    ASSERT_NO_FATAL_FAILURE(enterTheTest(application, "CharacterTest"));
    EXPECT_EQ(Constants::currentLessonTitle, "7. पहिली चाचणी");
    answer("a");
    EXPECT_TRUE(played(recording({"sub_tasks", "audios", "info_success"}, "sub_task_info_success_2021.wav")));
    answer("s");
    answer("k");
    EXPECT_TRUE(played(recording({"sub_tasks", "audios", "info_success"}, "sub_task_info_success_2023.wav")));
    EXPECT_EQ(Constants::marksObtained, 2);
    EXPECT_EQ(Constants::totalAttempted, 3);

    ASSERT_NO_FATAL_FAILURE(enterTheTest(application, "WordTest"));
    answer("sad");
    answer("flask");

    // The character editing test: the last letter of "sad" removed, a word on the emptied box,
    // then "fl" before the next task's "ask".
    ASSERT_NO_FATAL_FAILURE(enterTheTest(application, "CharacterEditingTest"));
    keyboard.tap(QString(named_keys::backspace).toULongLong());
    runFor(1000);
    answer("");
    answer("lad");
    answer("fl");

    // The word editing test by ear: "the cat sta" becomes "the cat sat", then " down" goes on
    // the same text; the next task's "a big dgo" is mended from its end.
    ASSERT_NO_FATAL_FAILURE(enterTheTest(application, "WordEditingTest"));
    tapKey(named_keys::arrowLeft);
    tapKey(named_keys::backspace);
    tapKey(named_keys::arrowRight);
    answer("t");
    answer(" down");
    tapKey(named_keys::backspace);
    tapKey(named_keys::backspace);
    answer("og");

    // The line editing test: the lines heard with Down and Up, "tow" mended at the first line's end.
    ASSERT_NO_FATAL_FAILURE(enterTheTest(application, "LineEditingTest"));
    const auto heard = spoken().size();
    tapKey(named_keys::arrowDown);
    tapKey(named_keys::arrowUp);
    EXPECT_EQ(spoken().mid(heard), (QStringList{"three", "one tow "}));
    for (int right = 0; right < 7; ++right)
        tapKey(named_keys::arrowRight);
    tapKey(named_keys::backspace);
    tapKey(named_keys::backspace);
    answer("wo");

    ASSERT_TRUE(hearUntil([&] { return focusedLabelText().startsWith("Test Score : "); }));
    EXPECT_EQ(Constants::marksObtained, 11);
    EXPECT_EQ(Constants::totalAttempted, 12);
    // The sub-lessons before the last are stored with their means; the summary stores the lesson.
    ASSERT_TRUE(hearUntil([&] { return !sentCompleted("3250").isEmpty(); }));
    const QJsonObject characterTest = sentCompleted("2008");
    EXPECT_DOUBLE_EQ(characterTest["accuracy"].toDouble(), 200.0 / 3);
    EXPECT_FALSE(characterTest["lesson_completed"].toBool());
    EXPECT_EQ(sentCompleted("2009")["accuracy"].toDouble(), 100.0);
    EXPECT_FALSE(sentCompleted("2200")["lesson_completed"].toBool());
    EXPECT_EQ(sentCompleted("2200")["accuracy"].toDouble(), 100.0);
    EXPECT_EQ(sentCompleted("3200")["accuracy"].toDouble(), 100.0);
    EXPECT_TRUE(sentCompleted("3250")["lesson_completed"].toBool());
    EXPECT_EQ(sentCompleted("3250")["accuracy"].toDouble(), 100.0);
    const auto stored = HomeRemoteDatasource::instance().userProgressTable().select();
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [](const UserProgressTableData& row) {
        return row.sublesson_id == "2008" && row.status == "completed";
    }));
}

}  // namespace
