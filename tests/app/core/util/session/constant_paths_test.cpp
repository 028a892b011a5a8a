/*
 * Checks the Constants path getters that are built from the stored course language: each is the
 * support directory, then the course's folder, then the getter's own sub-folders, and an unknown
 * or missing course gives an empty path. The fixture points TAVRINEX_SUPPORT_DIR at a fresh
 * temporary directory, clears the shared otherMasterCharactersTableData and unsets the variable
 * afterwards. Courses are stored through LocalSfStorage while the FakeStores member is alive.
 */
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/fake_stores.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tavrinex {
namespace {

class ConstantPathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support.isValid());
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        // Static table filled by the press-enter test; cleared so no test sees another's rows.
        Constants::otherMasterCharactersTableData = {};
    }
    void TearDown() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    void store(const QString& code) { LocalSfStorage().changeCourseLanguage(code); }
    // Plain concatenation, so each relative path must begin with a backslash.
    QString under(const QString& relative) const { return support.path() + relative; }

    QTemporaryDir support;
    testing::FakeStores stores;
};

// "mr" and "MR" give the same folder, showing the code is lower-cased before lookup.
TEST_F(ConstantPathsTest, CourseFolderFollowsTheStoredCodeInAnyLetterCase)
{
    const struct {
        const char* stored;
        const char* courseFolder;  // below the support directory; empty for no path
    } cases[] = {
        {"mr", R"(\Tavrin\TavrinContent\(MR)\Tavrin-Data(MR)\marathi\)"},
        {"MR", R"(\Tavrin\TavrinContent\(MR)\Tavrin-Data(MR)\marathi\)"},
        {"Hi", R"(\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\hindi\)"},
        {"EN_MR", R"(\Tavrin\TavrinContent\(EN_MR)\Tavrin-Data(EN_MR)\english_typing_marathi_instructions\)"},
        {"EN_HI", R"(\Tavrin\TavrinContent\(EN_HI)\Tavrin-Data(EN_HI)\english_typing_hindi_instructions\)"},
        {"EN_KN", R"(\Tavrin\TavrinContent\(EN_KN)\Tavrin-Data(EN_KN)\english_typing_kannada_instructions\)"},
        {"en", R"(\Tavrin\TavrinContent\(EN)\Tavrin-Data(EN)\english\)"},
        {"DE", R"(\Tavrin\TavrinContent\(DE)\Tavrin-Data(DE)\german\)"},
        // Lower-cased but not trimmed; unknown codes have no folder.
        {"MR ", ""},
        {"KN", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store(c.stored);
        // An empty course folder means the getter must return an empty path rather than the
        // sub-folder alone.
        const QString expected = *c.courseFolder ? under(c.courseFolder) + R"(tasks\audios\instructions\)" : QString();
        EXPECT_EQ(Constants::getTaskInstructionsFilePath(), expected);
    }
}

// Each test gets a new fixture, so nothing is stored here and every getter gives an empty path.
TEST_F(ConstantPathsTest, NoStoredCourseGivesNoPath)
{
    EXPECT_EQ(Constants::getTaskInstructionsFilePath(), "");
    EXPECT_EQ(Constants::getSideAudioFilePath(), "");
    EXPECT_EQ(Constants::getAudioPathPressEnterToMoveForward(), "");
}

TEST_F(ConstantPathsTest, EachGetterAddsItsSubFolders)
{
    store("MR");
    const QString course = under(R"(\Tavrin\TavrinContent\(MR)\Tavrin-Data(MR)\marathi\)");
    const struct {
        const char* name;
        // std::function lets the static getters sit in one table with their expected sub-folders.
        std::function<QString()> getter;
        const char* subFolders;
    } cases[] = {
        {"character", Constants::getCharacterAudioFilePath, R"(characters\audios\translated\)"},
        {"position", Constants::getCharacterPositionFilePath, R"(characters\audios\position\)"},
        {"lesson name", Constants::getLessonNameAudio, R"(lessons\audios\names\)"},
        {"sub-lesson instructions", Constants::getSublessonInstructionsFilePath, R"(sub_lessons\audios\instructions\)"},
        {"sub-lesson success", Constants::getPathForInfoSuccessAudioOfSublesson, R"(sub_lessons\audios\info_success\)"},
        {"task instructions", Constants::getTaskInstructionsFilePath, R"(tasks\audios\instructions\)"},
        {"sub-task instructions", Constants::getSubTaskInstructionsFilePath, R"(sub_tasks\audios\instructions\)"},
        {"sub-task success", Constants::getInfoSuccessAudioFilePath, R"(sub_tasks\audios\info_success\)"},
        {"messages", Constants::getRightWrongAudioMessagePath, R"(messages\audios\instructions\)"},
        {"reinforcements", Constants::getReinforcementAudioPath, R"(reinforcements\audios\instructions\)"},
        {"dubious keys", Constants::getDubiousInsAudioFilePath, R"(dubious_instruction_types\audios\instructions\)"},
        {"sounds", Constants::getSideAudioFilePath, R"(sound_configurations\audios\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.getter(), course + c.subFolders);
    }
}

// With no matching character row the getter returns only the folder; with rows, the capitalised
// name is skipped, the first lower-case match wins and its file name is trimmed, so "second.mp3"
// is never used.
TEST_F(ConstantPathsTest, PressEnterPromptIsTheFirstMatchingCharacterRowTrimmed)
{
    store("HI");
    const QString folder = under(R"(\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\hindi\characters\audios\translated\)");
    EXPECT_EQ(Constants::getAudioPathPressEnterToMoveForward(), folder);

    Constants::otherMasterCharactersTableData = {
        {.englishCharacter = "Press_Enter_To_Move_Forward", .translatedAudio = "capital.mp3"},
        {.englishCharacter = "press_enter_to_move_forward", .translatedAudio = " enter.mp3 "},
        {.englishCharacter = "press_enter_to_move_forward", .translatedAudio = "second.mp3"},
    };
    EXPECT_EQ(Constants::getAudioPathPressEnterToMoveForward(), folder + "enter.mp3");
}

}  // namespace
}  // namespace tavrinex
