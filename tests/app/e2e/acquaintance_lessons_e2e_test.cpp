#include "application_end_to_end.h"
#include "core/util/http/json_document.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_groups.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/character_acquaintance_screen.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/key_acquaintance_screen.h"
#include "support/qstring_printer.h"

using namespace tavrinex;
using namespace tavrinex::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

std::uint64_t keyOf(QLatin1StringView namedKey) { return namedKey.toString().toULongLong(); }

// Lesson 1 of the sample "HI" course as a learner takes it: the keyboard seam carries the keys,
// every recording is heard to its end, and what was played is read back from the players.
class AcquaintanceLessonsEndToEndTest : public ApplicationEndToEndTest {
protected:
    bool runWithSound(const std::function<bool()>& done)
    {
        return runUntil([&] {
            // Ending a sound may make new players, so the list is walked by index.
            for (std::size_t index = 0; index < players.players().size(); ++index) {
                const auto player = players.players()[index];
                if (player->state() == PlayerState::playing)
                    player->finishPlaying();
            }
            return done();
        });
    }
    void runFor(int milliseconds)
    {
        int steps = milliseconds / 20;
        runWithSound([&] { return --steps <= 0; });
    }
    void tapKey(std::uint64_t key)
    {
        keyboard.tap(key);
        runFor(300);
    }

    std::optional<LessonRecord> lessonRecord(Application& application) const
    {
        QWidget* top = application.navigator().topWidget();
        if (auto* screen = dynamic_cast<KeyAcquaintanceScreen*>(top))
            return screen->controller().viewState().value();
        if (auto* screen = dynamic_cast<CharacterAcquaintanceScreen*>(top))
            return screen->controller().viewState().value();
        return std::nullopt;
    }

    // Until the sub-task expecting `input` waits for its key.
    bool waitForSubTask(Application& application, const QString& input)
    {
        const bool ready = runWithSound([&] {
            const auto record = lessonRecord(application);
            return record && record->subTask && record->subTask->expectedInput == input &&
                   !record->showSubTaskInfoSuccess && !Constants::keyboardBlocked;
        });
        runFor(500);
        if (!ready) {
            const auto record = lessonRecord(application);
            ADD_FAILURE() << "top " << application.navigator().topWidget()->objectName().toStdString() << " record "
                          << bool(record) << " subTask "
                          << (record && record->subTask ? record->subTask->expectedInput.toStdString() : "-")
                          << " success " << (record && record->showSubTaskInfoSuccess) << " blocked "
                          << Constants::keyboardBlocked << " loaded " << (record && record->loadedOk);
        }
        return ready;
    }

    // Through the welcome screen of the next sub-lesson: Enter once it prompts for it, unless
    // the sub-lesson starts by itself.
    bool throughTheWelcomeScreen(Application& application, const QString& nextScreen)
    {
        const auto welcome = [&] { return dynamic_cast<WelcomeToSubLEssonScreen*>(application.navigator().topWidget()); };
        const auto opened = [&] { return application.navigator().topWidget()->objectName() == nextScreen; };
        // The finished sub-lesson stays on top until its progress is saved.
        if (!runWithSound([&] { return welcome() != nullptr; }))
            return false;
        if (!runWithSound([&] { return opened() || (welcome() && welcome()->controller().pressEnterPromptShown.value()); }))
            return false;
        if (!opened()) {
            runFor(200);
            keyboard.tap(keyOf(named_keys::enter));
        }
        return runWithSound(opened);
    }

    // The keys of a key group.
    static QStringList groupKeys(const QString& group)
    {
        const LocalSfStorage storage;
        const auto keys = key_acquaintance::acceptedKeys(
            group, u"HI"_s, {.deleteRow = storage.getDeleteKeyRowPosition(), .backslashRow = storage.getBackSlashKeyRowPosition()});
        EXPECT_TRUE(keys) << group.toStdString();
        return keys.value_or(QStringList());
    }
    // From the lesson list as it opens into lesson 1's first sub-lesson.
    bool openLessonOne(Application& application)
    {
        const bool listed = runUntil([&] {
            auto* list = dynamic_cast<LessonListScreen*>(application.navigator().topWidget());
            return list && list->rowsView() && QApplication::focusWidget() == list->rowsView()->row(0);
        });
        press(Qt::Key_Return);
        return listed && throughTheWelcomeScreen(application, u"KeyAcquaintance"_s);
    }
    // Every key of a key group, then until the next sub-task or screen comes.
    void pressTheGroup(const QString& group)
    {
        for (const QString& key : groupKeys(group))
            tapKey(key.toULongLong());
    }

    int timesPlayed(const QByteArray& bytes) const
    {
        int times = 0;
        for (const auto& player : players.players())
            times += int(std::count(player->playedBytes().begin(), player->playedBytes().end(), bytes));
        return times;
    }
    int timesPlayedAsset(const QString& asset) const
    {
        int times = 0;
        for (const auto& player : players.players())
            times += int(player->playedAssets().count(asset));
        return times;
    }
    static QByteArray message(const QString& fileName)
    {
        return extractedFile({"messages", "audios", "instructions"}, fileName);
    }
    // The two "Right answer" recordings, one chosen at random each time.
    int rightMessagesPlayed() const
    {
        return timesPlayed(message(u"message_1001.wav"_s)) + timesPlayed(message(u"message_1002.wav"_s));
    }
    static QByteArray subTaskSuccess(const QString& fileName)
    {
        return extractedFile({"sub_tasks", "audios", "info_success"}, fileName);
    }
};

TEST_F(AcquaintanceLessonsEndToEndTest, LessonOneTakesWrongAndRightKeysThroughBothAcquaintancesAndStoresTheProgress)
{
    Application application(services, root);
    logInAndChooseHindi();
    ASSERT_TRUE(openLessonOne(application));
    ASSERT_FALSE(message(u"message_1001.wav"_s).isEmpty());

    // Key acquaintance: a key off the group beeps, Escape is praised and its success heard.
    ASSERT_TRUE(waitForSubTask(application, u"Escape"_s));
    const QByteArray escapeSuccess = subTaskSuccess(u"sub_task_info_success_1001.wav"_s);
    ASSERT_FALSE(escapeSuccess.isEmpty());
    tapKey('q');
    runFor(300);
    EXPECT_EQ(timesPlayedAsset(u"sound/beep.mp3"_s), 1);
    EXPECT_EQ(rightMessagesPlayed(), 0);
    tapKey(keyOf(named_keys::escape));
    ASSERT_TRUE(waitForSubTask(application, u"12 keys out of (12 function keys and/or delete key)"_s));
    EXPECT_EQ(rightMessagesPlayed(), 1);
    EXPECT_EQ(timesPlayed(escapeSuccess), 1);

    const QString groups[] = {u"12 keys out of (12 function keys and/or delete key)"_s, u"12 keys in row2"_s,
                              u"12 keys in row3"_s, u"12 keys in row4"_s};
    for (std::size_t group = 0; group < std::size(groups); ++group) {
        if (group > 0) {
            ASSERT_TRUE(waitForSubTask(application, groups[group]));
        }
        pressTheGroup(groups[group]);
    }
    ASSERT_TRUE(throughTheWelcomeScreen(application, u"KeyAcquaintance"_s));
    ASSERT_TRUE(waitForSubTask(application, u"12 keys in row5"_s));
    pressTheGroup(u"12 keys in row5"_s);
    ASSERT_TRUE(throughTheWelcomeScreen(application, u"CharacterAcquaintance"_s));
    EXPECT_EQ(rightMessagesPlayed(), 6);

    // Character acquaintance: a key off the home row is wrong, one on it is right.
    ASSERT_TRUE(waitForSubTask(application, u"Any(list_of_home_row_key)"_s));
    const QByteArray wrongMessage = message(u"message_1003.wav"_s);
    ASSERT_FALSE(wrongMessage.isEmpty());
    tapKey('q');
    ASSERT_TRUE(waitForSubTask(application, u"Any(list_of_home_row_key)"_s));
    EXPECT_EQ(timesPlayed(wrongMessage), 1);
    EXPECT_EQ(rightMessagesPlayed(), 6);
    const int homeRowSuccess = timesPlayed(subTaskSuccess(u"sub_task_info_success_1002.wav"_s));
    tapKey('f');
    ASSERT_TRUE(waitForSubTask(application, u"Enter"_s));
    EXPECT_EQ(rightMessagesPlayed(), 7);
    EXPECT_GT(timesPlayed(subTaskSuccess(u"sub_task_info_success_1002.wav"_s)), homeRowSuccess);

    tapKey(keyOf(named_keys::enter));
    ASSERT_TRUE(waitForSubTask(application, u"Space"_s));
    tapKey(keyOf(named_keys::space));
    ASSERT_TRUE(waitForSubTask(application, QString::fromUtf8("क")));
    // A counted wrong key: the letter's key is "k" in InScript.
    tapKey('j');
    ASSERT_TRUE(waitForSubTask(application, QString::fromUtf8("क")));
    EXPECT_EQ(timesPlayed(wrongMessage), 2);
    const int letterSuccess = timesPlayed(subTaskSuccess(u"sub_task_info_success_1033.wav"_s));
    tapKey('k');
    ASSERT_TRUE(waitForSubTask(application, u"Tab"_s));
    EXPECT_GT(timesPlayed(subTaskSuccess(u"sub_task_info_success_1033.wav"_s)), letterSuccess);
    tapKey(keyOf(named_keys::tab));
    // The free exploration stays lesson 1's last sub-lesson: it is opened, not taken.
    ASSERT_TRUE(throughTheWelcomeScreen(application, u"KeyAcquaintance"_s));
    EXPECT_EQ(rightMessagesPlayed(), 11);
    EXPECT_GE(timesPlayed(extractedFile({"sub_lessons", "audios", "info_success"}, "sub_lesson_info_success_1002.wav")),
              1);

    // Each sub-lesson taken is stored, the lesson not yet completed.
    QMap<QString, std::int64_t> completedBySubLesson;
    for (const auto& row : HomeRemoteDatasource::instance().userProgressTable().select())
        completedBySubLesson.insert(row.sublesson_id, row.lesson_completed);
    for (const QString& subLesson : {u"1001"_s, u"1012"_s, u"1002"_s}) {
        ASSERT_TRUE(completedBySubLesson.contains(subLesson)) << subLesson.toStdString();
        EXPECT_EQ(completedBySubLesson.value(subLesson), 0);
    }
}

TEST_F(AcquaintanceLessonsEndToEndTest, TheApplicationEndingWhileASubLessonsSuccessPlaysKeepsItsCompletion)
{
    {
        Application application(services, root);
        logInAndChooseHindi();
        ASSERT_TRUE(openLessonOne(application));
        ASSERT_TRUE(waitForSubTask(application, u"Escape"_s));
        tapKey(keyOf(named_keys::escape));
        const QString lastGroup = u"12 keys in row4"_s;
        for (const QString& group : {u"12 keys out of (12 function keys and/or delete key)"_s, u"12 keys in row2"_s,
                                     u"12 keys in row3"_s, lastGroup}) {
            ASSERT_TRUE(waitForSubTask(application, group));
            if (group == lastGroup)
                break;
            pressTheGroup(group);
        }
        // A key acquaintance has no success of its own: the last sub-task's success ends it.
        const auto record = lessonRecord(application);
        ASSERT_TRUE(record && record->subTask);
        const QByteArray success = subTaskSuccess(record->subTask->infoSuccessAudio);
        ASSERT_FALSE(success.isEmpty());
        const QStringList keys = groupKeys(lastGroup);
        for (qsizetype index = 0; index < keys.size(); ++index) {
            // The last key: its sounds are followed below.
            if (index + 1 == keys.size())
                keyboard.tap(keys[index].toULongLong());
            else
                tapKey(keys[index].toULongLong());
        }
        // Everything heard up to that success, which the learner is hearing when the window
        // closes (or SIGTERM comes): the host then ends the application.
        ASSERT_TRUE(waitUntil([&] {
            scheduler.advance(20);
            for (const auto& engine : std::vector(speech.engines()))
                if (engine->isSpeaking())
                    engine->finishSpeaking();
            for (const auto& player : std::vector(players.players())) {
                if (player->state() != PlayerState::playing)
                    continue;
                if (!player->playedBytes().empty() && player->playedBytes().back() == success)
                    return true;
                player->finishPlaying();
            }
            return false;
        }));
    }
    QStringList subLessonRows;
    for (const auto& row : HomeRemoteDatasource::instance().userProgressTable().select(UserProgressTable::sublesson_id == u"1001"_s))
        subLessonRows << row.status;
    EXPECT_EQ(subLessonRows, QStringList{u"completed"_s});
    // It was queued for the server as the success began: on a slow machine its upload may end
    // before the window closes, else it waits, unsent, for the next pull. Either way once.
    const auto unsent = HomeRemoteDatasource::instance().unsentProgressTable().select(
        UnsentProgressTable::status == u"completed"_s);
    std::size_t sent = 0;
    for (const auto& request : serverForTheProgram().requests("POST", "user_progress_trackings")) {
        const auto body = JsonValue::parse(request.body);
        for (const auto& object : body["data"])
            sent += object["sub_lesson_id"] == "1001" && object["status"] == "completed";
    }
    ASSERT_LE(unsent.size(), 1u);
    if (unsent.empty())
        EXPECT_EQ(sent, 1u);
    else
        EXPECT_EQ(unsent[0].sublesson_id, u"1001"_s);
}

}  // namespace
