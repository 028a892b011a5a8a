#include "application_end_to_end.h"
#include "core/util/content/content_file.h"
#include "core/util/keys/named_keys.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"

#include <QComboBox>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// These codes go to keyboard.tap as they are; controlLeftKey is tapped on its own, not held.
constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t tabKey = 4294967305;
constexpr std::uint64_t backspaceKey = 4294967304;
constexpr std::uint64_t deleteKey = 4294967423;
constexpr std::uint64_t downArrowKey = 4294968065;
constexpr std::uint64_t leftArrowKey = 4294968066;
constexpr std::uint64_t rightArrowKey = 4294968067;
constexpr std::uint64_t upArrowKey = 4294968068;
constexpr std::uint64_t f4Key = 4294969348;
constexpr std::uint64_t controlLeftKey = 8589934848;

class NavigationLessonsEndToEndTest : public ApplicationEndToEndTest {
protected:
    // How often a player has played the course's recording of this feedback message.
    int timesPlayed(const QString& message) const
    {
        // Bytes are read from the en_mr course's messages/audios/instructions folder; a missing
        // folder leaves just the file name, and an unopened file gives empty bytes.
        const QByteArray sound = extractedMessage(message);
        int times = 0;
        for (const auto& player : players.players())
            times += int(std::count(player->playedBytes().begin(), player->playedBytes().end(), sound));
        return times;
    }
    static QByteArray extractedMessage(const QString& fileName)
    {
        const auto folder = courseContentFolder(AppDirectories::applicationSupport(), QStringLiteral("en_mr"),
                                                {"messages", "audios", "instructions"});
        QFile file(toFileSystemPath(folder.value_or(QString()) + fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void tap(std::uint64_t key)
    {
        keyboard.tap(key);
        // Ten virtual seconds let the feedback for a key finish before the next one.
        runFor(10000);
    }
    QString topScreen(Application& application) const { return application.navigator().topWidget()->objectName(); }
    // From the next sub-lesson's welcome screen, by Enter, to its lesson screen.
    void enter(Application& application, const QString& screen)
    {
        ASSERT_TRUE(hearUntil([&] {
            return dynamic_cast<WelcomeToSubLEssonScreen*>(application.navigator().topWidget()) != nullptr;
        }));
        // Three seconds pass on the welcome screen before Enter is tapped.
        runFor(3000);
        keyboard.tap(enterKey);
        ASSERT_TRUE(hearUntil([&] { return topScreen(application) == screen; }));
        runFor(5000);
    }
    // A wrong key, heard as the warning, then right keys.
    void answer(const QString& screen, const std::vector<std::uint64_t>& rightKeys)
    {
        SCOPED_TRACE(screen.toStdString());
        // Counting message_2003.wav before and after 'x' requires that wrong key to produce
        // exactly one warning.
        const int warnings = timesPlayed("message_2003.wav");
        tap('x');
        EXPECT_EQ(timesPlayed("message_2003.wav"), warnings + 1);
        for (const std::uint64_t key : rightKeys)
            tap(key);
    }
    void leave(Application& application, const QString& screen)
    {
        ASSERT_TRUE(hearUntil([&] { return topScreen(application) != screen; }));
    }
};

TEST_F(NavigationLessonsEndToEndTest, LessonElevenIsPassedSubLessonBySubLessonAndStored)
{
    Application application(services, root);
    logInWithTheSampleAccount();
    ASSERT_TRUE(hearUntil([&] { return application.navigator().routeNames() == QStringList({"Lesson list screen", ""}); }));
    press(Qt::Key_Tab);
    // Three Downs from the combo box's start select the English course with Marathi instructions,
    // as asserted next.
    for (int step = 0; step < 3; ++step)
        press(Qt::Key_Down);
    auto* course = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(course);
    ASSERT_EQ(course->currentText(), "English Typing Marathi Instructions");
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    auto& list = *static_cast<LessonListScreen*>(application.navigator().topWidget());
    ASSERT_TRUE(hearUntil([&] { return list.rowsView() && list.rowsView()->row(10); }));
    ASSERT_TRUE(hearUntil([&] { return QApplication::focusWidget() == list.rowsView()->row(0); }));
    // Ten Downs from row 0 reach row 10, lesson eleven, which row 10 existing guarantees.
    for (int row = 0; row < 10; ++row)
        press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), list.rowsView()->row(10));
    press(Qt::Key_Return);

    // Both message_2001.wav and message_2002.wav count as appreciations. Four sub-lessons each
    // with two right keys give 4 × 2 = 8, the rise checked below.
    const int appreciations = timesPlayed("message_2001.wav") + timesPlayed("message_2002.wav");
    enter(application, "CharacterEditingAcquaintance");
    answer("CharacterEditingAcquaintance", {backspaceKey, deleteKey});
    leave(application, "CharacterEditingAcquaintance");
    enter(application, "CharacterNavigationAcquaintance");
    answer("CharacterNavigationAcquaintance", {leftArrowKey, rightArrowKey});
    leave(application, "CharacterNavigationAcquaintance");
    enter(application, "NavigationAcquaintance");
    answer("NavigationAcquaintance", {tabKey, upArrowKey});
    leave(application, "NavigationAcquaintance");
    enter(application, "WordNavigationAcquaintance");
    answer("WordNavigationAcquaintance", {controlLeftKey, rightArrowKey});
    leave(application, "WordNavigationAcquaintance");
    EXPECT_EQ(timesPlayed("message_2001.wav") + timesPlayed("message_2002.wav"), appreciations + 8);

    // The introduction has passed by itself by now; F4 is answered by a double press.
    enter(application, "NavigationPractice");
    // The count is taken before answer, whose 'x' adds one; the double F4 must add none, giving
    // warnings + 1 below.
    const int warnings = timesPlayed("message_2003.wav");
    answer("NavigationPractice", {downArrowKey, upArrowKey});
    ASSERT_EQ(topScreen(application), "NavigationPractice");
    keyboard.tap(f4Key);
    // 500 ms between the taps is still taken as a double press, which leaves the practice screen.
    runFor(500);
    keyboard.tap(f4Key);
    leave(application, "NavigationPractice");
    EXPECT_EQ(timesPlayed("message_2003.wav"), warnings + 1);

    const auto sentCompleted = [&] {
        // Sub-lesson 2505 and "completed" must both appear in the body of one request.
        for (const auto& request : server.requests("POST", "user_progress_trackings"))
            if (request.body.find("\"2505\"") != std::string::npos && request.body.find("\"completed\"") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(hearUntil(sentCompleted));
    // The local progress table must also hold a completed row for lesson 2011.
    const auto rows = HomeRemoteDatasource::instance().database().query(
        "SELECT sublesson_id FROM user_progress_table WHERE lesson_id = '2011' AND status = 'completed'");
    EXPECT_FALSE(rows.empty());
}

}  // namespace
