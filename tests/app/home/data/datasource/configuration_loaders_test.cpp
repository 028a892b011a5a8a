/*
 * Tests HomeRemoteDatasource's loaders, which read the configuration tables of one course language
 * into static Constants fields. Rows are inserted per table with a course_language_id, and each
 * case then runs its loads inside load on the datasource singleton. The expectations cover the
 * first-row rule, text that cannot be parsed as a number, values carried over from an earlier
 * course, sound intent matching, message grouping, dubious-key filtering, de-duplication, and
 * reading the course language from stored settings.
 */
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/database_test.h"
#include "support/log_capture.h"
#include "support/own_thread.h"
#include "support/table_rows.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using testing::ColumnValues;
using testing::DatabaseTest;
using testing::insertRow;
using testing::LogCapture;
using testing::runOnOwnThread;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every case loads on a thread of its own, so it starts from the initial session state.
class ConfigurationLoadersTest : public DatabaseTest {
protected:
    // Adds the course column to the given values, so every row belongs to exactly one course
    // language, and inserts the row into Table.
    template <typename Table>
    void row(const char* course, ColumnValues values)
    {
        values.emplace_back("course_language_id", course);
        insertRow<Table>(database().database(), values);
    }

    // All expectations inside work run on the thread that runOnOwnThread provides, against the
    // singleton datasource.
    template <typename Work>
    void load(Work&& work)
    {
        runOnOwnThread([&] { work(HomeRemoteDatasource::instance()); });
    }
};

TEST_F(ConfigurationLoadersTest, NumericSettingsLoadFromTheFirstRowAndATextThatIsNoNumberKeepsItsValue)
{
    row<OtherMasterConfigurationIdleScenarioTable>("MR", {{"repeat_interval", " 10 "}, {"repetition_count", "3"}});
    // A second MR row whose 99s must be ignored, because only the first row of a course is read.
    row<OtherMasterConfigurationIdleScenarioTable>("MR", {{"repeat_interval", "99"}, {"repetition_count", "99"}});
    row<OtherMasterConfigurationIdleScenarioTable>("HI", {{"repeat_interval", "null"}, {"repetition_count", "+7"}});
    row<OtherMasterConfigurationFeedbackMessageTable>("MR", {{"human_help", "null"}, {"position_guidance", "6"}});
    row<OtherMasterConfigurationConfigurationLessonTable>("MR", {{"reinforcement_count", "2"}});
    // 4294967296 is 2^32, outside the 32-bit range, and is expected to leave the reinforcement
    // count at MR's 2.
    row<OtherMasterConfigurationConfigurationLessonTable>("HI", {{"reinforcement_count", "4294967296"}});
    row<OtherMasterConfigurationEvaluationAccuracyTable>(
        "MR", {{"lower_level_slab", "40"}, {"middle_level_slab", "null"}, {"high_level_slab", "80.5"},
               {"test_passing_percentage", ""}});

    load([](HomeRemoteDatasource& database) {
        database.fetchIdleScenarioData("MR");
        EXPECT_EQ(Constants::idleIntervalSeconds, 40);
        EXPECT_EQ(Constants::idleMaxCount, 3);
        // From the HI row, "null" leaves the interval at the value loaded for MR, while "+7" is
        // parsed as 7.
        database.fetchIdleScenarioData("HI");
        EXPECT_EQ(Constants::idleIntervalSeconds, 40);
        EXPECT_EQ(Constants::idleMaxCount, 7);

        database.fetchFeedbackMessageAndReinforcementData("MR");
        // human_help is "null", so the limit keeps its starting value of 5; the case below shows
        // that 5 is also the value with no row at all.
        EXPECT_EQ(Constants::humanHelpAttemptLimit, 5);
        EXPECT_EQ(Constants::positionGuidanceAttempt, 6);
        EXPECT_EQ(Constants::configuredReinforcementCount, 2);
        database.fetchFeedbackMessageAndReinforcementData("HI");
        EXPECT_EQ(Constants::configuredReinforcementCount, 2);

        database.fetchEvaluationData("MR");
        // "40" and "80.5" are parsed, while "null" and the empty text leave their thresholds at
        // 0.0.
        EXPECT_EQ(Constants::badScoreThreshold, 40.0);
        EXPECT_EQ(Constants::averageScoreThreshold, 0.0);
        EXPECT_EQ(Constants::goodScoreThreshold, 80.5);
        EXPECT_EQ(Constants::passingPercentage, 0.0);
    });
}

TEST_F(ConfigurationLoadersTest, AThresholdOfInfinityOrNotANumberKeepsItsValueWithOneLine)
{
    row<OtherMasterConfigurationEvaluationAccuracyTable>("MR", {{"high_level_slab", "80.5"}});
    const QString texts[] = {"inf", "-Infinity", "NaN"};
    for (const QString& text : texts)
        row<OtherMasterConfigurationEvaluationAccuracyTable>(text.toUtf8().constData(), {{"high_level_slab", text}});
    LogCapture log;

    load([&](HomeRemoteDatasource& database) {
        database.fetchEvaluationData("MR");
        for (const QString& text : texts) {
            database.fetchEvaluationData(text);
            EXPECT_EQ(Constants::goodScoreThreshold, 80.5) << text.toStdString();
        }
    });
    for (const QString& text : texts) {
        const QString kept = "Setting \"high_level_slab\" is not a number: \"" + text + "\"; keeping 80.5";
        // Exactly one warning per text, which names the setting, quotes the text and gives the
        // value that was kept.
        EXPECT_EQ(log.allLines().count(kept), 1) << text.toStdString();
    }
}

TEST_F(ConfigurationLoadersTest, ACourseWithoutARowKeepsTheValuesOfTheCourseBefore)
{
    row<OtherMasterConfigurationFeedbackMessageTable>("MR", {{"human_help", "8"}, {"position_guidance", "2"}});
    LogCapture log;

    load([](HomeRemoteDatasource& database) {
        // HI has no rows in any of these tables, so every value checked next is the session's
        // starting value.
        database.fetchIdleScenarioData("HI");
        database.fetchEvaluationData("HI");
        database.fetchFeedbackMessageAndReinforcementData("HI");
        EXPECT_EQ(Constants::idleIntervalSeconds, 60);
        EXPECT_EQ(Constants::idleMaxCount, 3);
        EXPECT_EQ(Constants::humanHelpAttemptLimit, 5);
        EXPECT_EQ(Constants::positionGuidanceAttempt, 4);
        EXPECT_EQ(Constants::configuredReinforcementCount, 3);
        EXPECT_EQ(Constants::goodScoreThreshold, 0.0);

        // Loading MR first and then HI shows that a course without a row keeps the values the
        // previous course set, here 8 and 2.
        database.fetchFeedbackMessageAndReinforcementData("MR");
        database.fetchFeedbackMessageAndReinforcementData("HI");
        EXPECT_EQ(Constants::humanHelpAttemptLimit, 8);
        EXPECT_EQ(Constants::positionGuidanceAttempt, 2);
    });
    // The idle loader still logs the interval it kept, the evaluation loader logs an empty list,
    // and the feedback line shows the value read from MR.
    EXPECT_THAT(log.allLines(), Contains("Idle Scenario data ... interval is :- 60"));
    EXPECT_THAT(log.allLines(), Contains("Evaluation list fetched from local db is empty"));
    EXPECT_THAT(log.allLines(), Contains("Feedback Table data ... human help is :- 8"));
}

TEST_F(ConfigurationLoadersTest, SoundsMatchTheirTrimmedIntentExactlyAndTheStartTuneInAnyCase)
{
    using Sound = OtherMasterSoundConfigurationTable;
    // The intent " SubLessonStart " matches once trimmed, but the stored file keeps its spaces.
    // The lower-case "sublessonstart" row does not match.
    row<Sound>("MR", {{"intent", " SubLessonStart "}, {"sound_file", " start.mp3 "}});
    row<Sound>("MR", {{"intent", "sublessonstart"}, {"sound_file", "lower.mp3"}});
    row<Sound>("MR", {{"intent", "UserSignsUp"}, {"sound_file", "first.mp3"}});
    // With two UserSignsUp rows, the later file, "last.mp3", is the one kept.
    row<Sound>("MR", {{"intent", "UserSignsUp"}, {"sound_file", "last.mp3"}});
    row<Sound>("MR", {{"intent", "PoorAttemptLesson "}, {"sound_file", " poor.mp3"}});
    row<Sound>("MR", {{"intent", "ExcellentAttemptLesson"}, {"sound_file", "good1.mp3"}});
    row<Sound>("MR", {{"intent", "ExcellentAttemptLesson"}, {"sound_file", "good2.mp3"}});
    // " APPSTART" matches AppStart regardless of case, and the first matching row's file is
    // returned trimmed as "tune.mp3"; "later.mp3" is not used.
    row<Sound>("MR", {{"intent", " APPSTART"}, {"sound_file", " tune.mp3 "}});
    row<Sound>("MR", {{"intent", "AppStart"}, {"sound_file", "later.mp3"}});
    row<Sound>("HI", {{"intent", "AverageAttemptLesson"}, {"sound_file", "other.mp3"}});

    load([](HomeRemoteDatasource& database) {
        database.fetchSideAudioFromDatabase("MR");
        EXPECT_EQ(Constants::subLessonStartSoundFile, " start.mp3 ");
        EXPECT_EQ(Constants::userSignUpSoundFile, "last.mp3");
        // Unlike the sub-lesson sound, the file names in the attempt lists are trimmed, as "
        // poor.mp3" becomes "poor.mp3".
        EXPECT_THAT(Constants::listOfSoundPlayedAfterPoorAttemptLesson, ElementsAre("poor.mp3"));
        EXPECT_THAT(Constants::listOfSoundPlayedAfterAverageAttemptLesson, IsEmpty());
        EXPECT_THAT(Constants::listOfSoundPlayedAfterGoodAttemptLesson, ElementsAre("good1.mp3", "good2.mp3"));
        EXPECT_EQ(database.fetchAppStartingTune("MR"), "tune.mp3");
        // A course without an AppStart row returns an empty tune.
        EXPECT_EQ(database.fetchAppStartingTune("HI"), "");

        // Copies the list so the test can show that reloading replaces the Constants list and
        // leaves the copy's two entries intact.
        const QStringList earlier = Constants::listOfSoundPlayedAfterGoodAttemptLesson;
        database.fetchSideAudioFromDatabase("HI");
        // HI has no SubLessonStart row, so MR's value stays, while every attempt list is replaced,
        // even by an empty one.
        EXPECT_EQ(Constants::subLessonStartSoundFile, " start.mp3 ");
        EXPECT_THAT(Constants::listOfSoundPlayedAfterGoodAttemptLesson, IsEmpty());
        EXPECT_THAT(Constants::listOfSoundPlayedAfterAverageAttemptLesson, ElementsAre("other.mp3"));
        EXPECT_EQ(earlier.size(), 2);
    });
}

TEST_F(ConfigurationLoadersTest, MessagesFollowTheirGroupAndTheLaterCategoryOfAName)
{
    using Category = OtherMasterMessageCategoriesTable;
    using Group = OtherMasterMessageCategoriesMessageGroupsTable;
    using Detail = OtherMasterMessageCategoriesMessageGroupsMessageDetailsTable;
    row<Category>("MR", {{"server_id", "1"}, {"name", "Appreciation"}});
    // Same name as category 1 once trimmed. Only this later category's group, g2, supplies the
    // Appreciation messages, so g1's "earlier" is left out.
    row<Category>("MR", {{"server_id", "2"}, {"name", " Appreciation "}});
    row<Category>("MR", {{"server_id", "3"}, {"name", "Encouragement"}});
    row<Category>("MR", {{"server_id", "4"}, {"name", "Warning"}});
    row<Group>("MR", {{"server_id", "g1"}, {"message_category_id", "1"}});
    row<Group>("MR", {{"server_id", "g2"}, {"message_category_id", "2"}});
    // The group name's leading space is trimmed before matching, so " Good score" feeds the
    // good-score list.
    row<Group>("MR", {{"server_id", "g3"}, {"message_category_id", "3"}, {"name", " Good score"}});
    row<Group>("MR", {{"server_id", "g4"}, {"message_category_id", "3"}, {"name", "Great score"}});
    row<Group>("MR", {{"server_id", "g5"}, {"message_category_id", "4"}});
    row<Group>("MR", {{"server_id", "g6"}, {"message_category_id", "3"}, {"name", "Master Test"}});
    const struct {
        const char* group;
        const char* text;
    } details[] = {{"g1", "earlier"}, {"g2", "Well done"}, {"g3", "Good"}, {"g4", "Great"},
                   {"g5", "Careful"},  {"g2", "Super"},     {"g6", "Master"}};
    for (const auto& [group, text] : details)
        row<Detail>("MR", {{"message_group_id", group}, {"instruction", text},
                           {"instruction_audio", QString(text).toLower() + ".mp3"}});

    load([](HomeRemoteDatasource& database) {
        database.fetchAudioFromDatabase("MR");
        // Messages keep the order of their detail rows, so "Super", inserted last, comes after
        // "Well done".
        EXPECT_THAT(Constants::listOfAppreciationMsg, ElementsAre("Well done", "Super"));
        EXPECT_THAT(Constants::listOfAppreciationAudio, ElementsAre("well done.mp3", "super.mp3"));
        EXPECT_THAT(Constants::listOfWarningMsg, ElementsAre("Careful"));
        EXPECT_THAT(Constants::listOfEncouragementMsgOfGoodScore, ElementsAre("Good"));
        EXPECT_THAT(Constants::listOfMasterTestAudioMessage, ElementsAre("master.mp3"));
        EXPECT_THAT(Constants::listOfObjectiveMsg, IsEmpty());
        EXPECT_THAT(Constants::listOfEncouragementMsgOfLowScore, IsEmpty());
        EXPECT_THAT(Constants::listOfEncouragementMsgOfAverageScore, IsEmpty());
        EXPECT_THAT(Constants::listOfFirstTestMessage, IsEmpty());
    });
}

TEST_F(ConfigurationLoadersTest, DubiousKeyInstructionsOfKeyAcquaintanceFeedTheirLists)
{
    using Instruction = OtherMasterDubiousKeyRowDubiousInstructionTypeTable;
    // This row's text mentions both delete and backslash, and it is expected in both the delete
    // lists and the backslash lists.
    row<Instruction>("MR", {{"name", "DubiousInstructionTypeName.KEY_ACQUAINTANCE"},
                            {"instruction", "press delete, not backslash"}, {"instruction_audio", "both.mp3"}});
    // Neither this lower-case name nor the CHARACTER_PRACTICE row below ends up in any list; only
    // the row named exactly DubiousInstructionTypeName.KEY_ACQUAINTANCE does.
    row<Instruction>("MR", {{"name", "key_acquaintance"}, {"instruction", "press Delete"}, {"instruction_audio", "no.mp3"}});
    row<Instruction>("MR", {{"name", "DubiousInstructionTypeName.CHARACTER_PRACTICE"},
                            {"instruction", "delete"}, {"instruction_audio", "skip.mp3"}});
    LogCapture log;

    load([](HomeRemoteDatasource& database) {
        database.fetchDubiousKeyDataFromLocalDb("MR");
        EXPECT_THAT(Constants::dubiousKeyDeleteInstructionText, ElementsAre("press delete, not backslash"));
        EXPECT_THAT(Constants::dubiousKeyDeleteInstructionAudio, ElementsAre("both.mp3"));
        EXPECT_THAT(Constants::dubiousKeyBackslashInstructionText, ElementsAre("press delete, not backslash"));
        EXPECT_THAT(Constants::dubiousKeyBackslashInstructionAudio, ElementsAre("both.mp3"));
    });
    EXPECT_THAT(log.allLines(),
                Contains("Ignore data bcz no need of dubious key other than key acquaintance type lesson"));
    EXPECT_THAT(log.allLines(), Contains("Dubious key delete ins audio data is :- [both.mp3]"));
}

TEST_F(ConfigurationLoadersTest, ExpectedInputTypesKeepTheFirstNameOfAnIdAcrossCourses)
{
    using Type = ExpectedInputTypeTable;
    row<Type>("MR", {{"server_id", "1"}, {"name", "LessonTypeName.EXACT"}});
    // Rows with a server_id of "null" or empty are expected to be left out of the map.
    row<Type>("MR", {{"server_id", "null"}, {"name", "LessonTypeName.MIXED"}});
    row<Type>("MR", {{"server_id", ""}, {"name", "LessonTypeName.MIXED"}});
    // Repeats id 1 with another name; the first name, EXACT, is kept.
    row<Type>("MR", {{"server_id", "1"}, {"name", "LessonTypeName.ANY_OF"}});
    // Loaded after MR without the map being cleared, HI's name for id 1 is also dropped, so ids
    // keep their first name across courses.
    row<Type>("HI", {{"server_id", "1"}, {"name", "LessonTypeName.SOME_OF"}});
    row<Type>("HI", {{"server_id", "2"}, {"name", "LessonTypeName.ANY_OF"}});
    // Stored after "2", though before it in text order.
    row<Type>("HI", {{"server_id", "10"}, {"name", "LessonTypeName.CURSOR_POSITION"}});

    load([](HomeRemoteDatasource& database) {
        database.fetchExpectedInputTypeWithItsId("MR");
        database.fetchExpectedInputTypeWithItsId("HI");
        EXPECT_EQ(Constants::expectedInputTypeWithIdMap,
                  (OrderedTextMap{{"1", "LessonTypeName.EXACT"},
                                  {"2", "LessonTypeName.ANY_OF"},
                                  {"10", "LessonTypeName.CURSOR_POSITION"}}));
    });
}

TEST_F(ConfigurationLoadersTest, LessonTypesAreKeptOnceEachAndAFailureLeavesThemUnchanged)
{
    using Type = LessonTypeTable;
    row<Type>("MR", {{"server_id", "1"}, {"name", "LessonTypeName.HELP"}});
    row<Type>("MR", {{"server_id", "2"}, {"name", "LessonTypeName.WORD_TEST"}});
    // This row is identical to the first and is dropped. The next row differs only in created_at
    // and is kept, which leaves three entries.
    row<Type>("MR", {{"server_id", "1"}, {"name", "LessonTypeName.HELP"}});
    row<Type>("MR", {{"server_id", "1"}, {"name", "LessonTypeName.HELP"}, {"created_at", "later"}});
    LogCapture log;

    load([](HomeRemoteDatasource& database) {
        EXPECT_TRUE(database.fetchListOfLessonTypeObject("MR"));
        ASSERT_EQ(Constants::listOfLessonType.size(), 3u);
        EXPECT_EQ(Constants::listOfLessonType[1].serverId, "2");
        EXPECT_EQ(Constants::listOfLessonType[2].createdAt, "later");

        database.database().execute("DROP TABLE \"lesson_type_table\";");
        // With the table missing, the loader returns false, leaves the earlier list untouched and
        // logs one error line.
        EXPECT_FALSE(database.fetchListOfLessonTypeObject("MR"));
        EXPECT_EQ(Constants::listOfLessonType.size(), 3u);
        // The other loaders pass the database's error on.
        database.database().execute("DROP TABLE \"other_master_characters_table\";");
        // The characters loader does not catch the error; it throws SqliteError.
        EXPECT_THROW(database.fetchCharactersObjectFromLocalDatabase("MR"), SqliteError);
    });
    EXPECT_EQ(log.allLines().filter(QRegularExpression("^Error accur in fetchListOfLessonTypeObject no such table")).size(), 1);
}

TEST_F(ConfigurationLoadersTest, CharactersAndSoundsAreTheRowsOfTheCourse)
{
    row<OtherMasterCharactersTable>("MR", {{"symbol", "a"}});
    row<OtherMasterCharactersTable>("MR", {{"symbol", "b"}});
    row<OtherMasterCharactersTable>("HI", {{"symbol", "c"}});
    row<OtherMasterSoundConfigurationTable>("MR", {{"intent", "AppStart"}});

    load([](HomeRemoteDatasource& database) {
        database.fetchCharactersObjectFromLocalDatabase("MR");
        // Only MR's two rows are loaded, in the order they were inserted; HI's "c" is not.
        ASSERT_EQ(Constants::otherMasterCharactersTableData.size(), 2u);
        EXPECT_EQ(Constants::otherMasterCharactersTableData[1].symbol, "b");

        // This loader takes no course argument: it finds nothing until the stored course language
        // is set to "MR", and then it loads MR's single row.
        database.fetchSoundConfigurationTableData();
        EXPECT_TRUE(Constants::otherMasterSoundConfigurationTableData.empty());
        LocalSfStorage().changeCourseLanguage("MR");
        database.fetchSoundConfigurationTableData();
        EXPECT_EQ(Constants::otherMasterSoundConfigurationTableData.size(), 1u);
    });
}

}  // namespace
}  // namespace tavrinex
