#include "lesson_end_to_end.h"
#include "core/util/content/content_file.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "home/presentation/view/lesson_type_based_screens/game_type_screen/task_walk_through_screen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class WalkThroughEndToEndTest : public LessonEndToEndTest {
protected:
    TaskWalkThroughScreen* walkThrough(Application& application) const
    {
        return dynamic_cast<TaskWalkThroughScreen*>(application.navigator().topWidget());
    }
    // The task and sub-task lines as the screen shows them; "-" for a hidden one.
    static QString shown(const TaskWalkThroughScreen& screen)
    {
        const auto line = [&](const QLabel* label) { return label->isVisibleTo(&screen) ? label->text() : "-"; };
        return line(screen.taskText()) + " / " + line(screen.subTaskText());
    }
    QStringList spoken() const
    {
        QStringList texts;
        for (const auto& engine : speech.engines())
            texts += engine->spokenTexts();
        return texts;
    }
    // A recording of the "EN_MR" course as the download extracted it.
    static QByteArray recording(const QStringList& subFolders, const QString& fileName)
    {
        const QString folder = *courseContentFolder(AppDirectories::applicationSupport(), "en_mr", subFolders);
        QFile file(toFileSystemPath(folder + fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray taskRecording(const QString& name) { return recording({"tasks", "audios", "instructions"}, name); }
    static QByteArray subTaskRecording(const QString& name)
    {
        return recording({"sub_tasks", "audios", "instructions"}, name);
    }
    // "next" is the focused push button; the key presses it as a keyboard user would.
    void pressNext(Qt::Key key)
    {
        ASSERT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "next", true}));
        press(key);
        runFor(2000);
    }
    // Enter on the next sub-lesson's welcome screen once it asks for it; ends on the walk-through.
    void enterTheWalkThrough(Application& application, const QString& title)
    {
        ASSERT_NO_FATAL_FAILURE(pressEnterOnTheWelcomeScreen(application));
        ASSERT_TRUE(hearUntil([&] { return walkThrough(application) && walkThrough(application)->objectName() == title; }));
        runFor(2000);
    }
    // The records of the sub-lesson sent to the server, in the order sent: "<status>/<lesson completed>".
    QStringList sentRecordStates(const QString& subLesson) const
    {
        QStringList records;
        for (const QJsonObject& record : sentRecords(subLesson))
            records += record["status"].toString() + "/" + (record["lesson_completed"].toBool() ? "completed" : "open");
        return records;
    }
};

TEST_F(WalkThroughEndToEndTest, LessonThirteenIsWalkedThroughByNextToItsEndAndEverySubLessonIsStored)
{
    Application application(services, root);
    logInAndChooseEnglishMarathi();
    ASSERT_TRUE(hearUntil([&] {
        auto* list = dynamic_cast<LessonListScreen*>(application.navigator().topWidget());
        return list && list->rowsView() && list->rowsView()->row(12);
    }));
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 12, "CharacterFalling"));
    EXPECT_EQ(Constants::currentLessonTitle, QString::fromUtf8("13. खेळांची तयारी"));

    // Two tasks of two sub-tasks: the recorded task, then its first sub-task's recording.
    TaskWalkThroughScreen* walk = walkThrough(application);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(shown(*walk), QString::fromUtf8("Task is :-  वरून अक्षरे खाली पडतील. / Sub Task is :-  पडणारे अक्षर ऐका."));
    ASSERT_TRUE(hearUntil([&] { return played(subTaskRecording("sub_task_instruction_3420.wav")); }));
    EXPECT_TRUE(played(taskRecording("task_instruction_3410.wav")));

    // The second sub-task alone, spoken for want of a recording.
    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Space));
    EXPECT_EQ(shown(*walk), QString::fromUtf8("- / Sub Task is :-  अक्षर खाली पोहोचण्याआधी टाइप करा."));
    EXPECT_TRUE(spoken().contains(QString::fromUtf8("अक्षर खाली पोहोचण्याआधी टाइप करा.")));

    // The second task is spoken; a spoken task does not start its sub-task's recording.
    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Return));
    EXPECT_EQ(shown(*walk), QString::fromUtf8("Task is :-  प्रत्येक बरोबर अक्षराला गुण मिळतो. / "
                                              "Sub Task is :-  चूक झाल्यास धोक्याचा आवाज येतो."));
    EXPECT_TRUE(spoken().contains(QString::fromUtf8("प्रत्येक बरोबर अक्षराला गुण मिळतो.")));
    runFor(3000);
    EXPECT_FALSE(played(subTaskRecording("sub_task_instruction_3422.wav")));

    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Space));
    EXPECT_EQ(shown(*walk), QString::fromUtf8("- / Sub Task is :-  शेवटी तुमचा निकाल ऐका."));
    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Return));

    ASSERT_NO_FATAL_FAILURE(enterTheWalkThrough(application, "CharacterInput"));
    EXPECT_EQ(Constants::currentSubLessonIndex, 1);
    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Space));
    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Space));
    ASSERT_NO_FATAL_FAILURE(enterTheWalkThrough(application, "WordInput"));
    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Return));
    ASSERT_NO_FATAL_FAILURE(enterTheWalkThrough(application, "WordPuzzle"));
    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Space));
    ASSERT_NO_FATAL_FAILURE(pressNext(Qt::Key_Return));

    // The lesson's last sub-lesson closes the walk-through onto the lesson list.
    ASSERT_TRUE(hearUntil([&] { return dynamic_cast<LessonListScreen*>(application.navigator().topWidget()); }));
    ASSERT_TRUE(hearUntil([&] { return sentRecordStates("3403").endsWith("completed/completed"); }));
    // The welcome screen's record, then the word puzzle's not-completed one before the completed.
    EXPECT_EQ(sentRecordStates("3403"), QStringList({"in_progress/open", "completed/open", "completed/completed"}));
    for (const char* subLesson : {"3400", "3401", "3402"})
        EXPECT_EQ(sentRecordStates(subLesson), QStringList({"in_progress/open", "completed/open"})) << subLesson;

    // Locally the welcome screen's row is marked completed by the first completed record; the
    // store leaves a completed row as it is.
    for (const char* subLesson : {"3400", "3401", "3402", "3403"}) {
        const auto rows = HomeRemoteDatasource::instance().database().query(
            QString("SELECT status FROM user_progress_table WHERE lesson_id = '2013' AND sublesson_id = '%1'")
                .arg(subLesson));
        ASSERT_EQ(rows.size(), 1U) << subLesson;
        EXPECT_EQ(std::get<QString>(rows[0].value("status")), "completed") << subLesson;
    }
}

}  // namespace
