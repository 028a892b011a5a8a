/*
 * Checks the folder and file paths that Audios builds from two pieces of shared state in
 * Constants: the loaded course language and the loaded sound configuration rows. The fixture sets
 * language HI and an empty configuration before each test. It puts back an empty language
 * afterwards so later tests do not inherit HI. Each test runs a table of cases in a loop, and
 * SCOPED_TRACE names the row that fails.
 */
#include "core/resource/audios.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrinex {
namespace {

class AudiosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Constants::loadedCourseLanguage = "HI";
        Constants::otherMasterSoundConfigurationTableData = {};
    }
    void TearDown() override { Constants::loadedCourseLanguage = ""; }
};

// The code appears twice in the path, in parentheses after TavrinContent and after Tavrin-Data,
// exactly as given. Of these codes only HI and EN_MR add a language folder. The rest, lower-case
// or empty, leave an empty segment, which shows up as a doubled backslash.
TEST_F(AudiosTest, CourseFolderUsesTheLoadedCodeAsItStands)
{
    const struct {
        const char* loaded;
        const char* soundFolder;
    } cases[] = {
        {"HI", R"(\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\hindi\sound_configurations\audios\)"},
        {"EN_MR",
         R"(\Tavrin\TavrinContent\(EN_MR)\Tavrin-Data(EN_MR)\english_typing_marathi_instructions\sound_configurations\audios\)"},
        // Codes without a language name have no language folder; nothing is upper-cased.
        {"DE", R"(\Tavrin\TavrinContent\(DE)\Tavrin-Data(DE)\\sound_configurations\audios\)"},
        {"EN_KN", R"(\Tavrin\TavrinContent\(EN_KN)\Tavrin-Data(EN_KN)\\sound_configurations\audios\)"},
        {"mr", R"(\Tavrin\TavrinContent\(mr)\Tavrin-Data(mr)\\sound_configurations\audios\)"},
        {"", R"(\Tavrin\TavrinContent\()\Tavrin-Data()\\sound_configurations\audios\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        Constants::loadedCourseLanguage = c.loaded;
        // The path is rebuilt on every call, so changing loadedCourseLanguage between calls is
        // enough to get a different folder.
        EXPECT_EQ(Audios::soundConfigurationAudiosPath(), c.soundFolder);
    }
}

TEST_F(AudiosTest, EachFolderAddsItsSubFolders)
{
    // This is the HI course folder. The hindi segment comes from the language set in SetUp, and
    // every getter below appends its own sub-folders to it.
    const QString course = R"(\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\hindi\)";
    const struct {
        const char* name;
        // std::function lets the differently named static getters share one table column.
        std::function<QString()> getter;
        const char* subFolders;
    } cases[] = {
        {"characters", Audios::characterAudioFilePath, R"(characters\audios\translated\)"},
        {"messages", Audios::messageInstructionAudiosPath, R"(messages\audios\instructions\)"},
        {"game steps", Audios::gameStepAudiosPath, R"(game_steps\audios\instructions\)"},
        {"game instructions", Audios::gameInstructionAudiosPath, R"(game_instructions\audios\instructions\)"},
        {"general actions", Audios::gameGeneralActionAudiosPath, R"(game_instructions\audios\audios\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.getter(), course + c.subFolders);
    }
}

TEST_F(AudiosTest, GameSoundsComeByIntentFromTheLoadedSoundConfiguration)
{
    // Intents match ignoring case and surrounding spaces, and the first matching row wins. "
    // Warning " is found before "warning", and its file name comes back trimmed.
    Constants::otherMasterSoundConfigurationTableData = {
        {.intent = " Warning ", .sound_file = " first_warning.mp3 "},
        {.intent = "warning", .sound_file = "second_warning.mp3"},
        {.intent = "fallingtextstart", .sound_file = "clock.mp3"},
        {.intent = "FallingTextEnd", .sound_file = "fallen.mp3"},
        {.intent = "fallingtextcorrectinput", .sound_file = "relief.mp3"},
        {.intent = "appreciation", .sound_file = "right.mp3"},
    };
    // Every getter returns this folder plus a file name. An intent missing from the table yields
    // just the folder, as the time-out row shows. The two wav getters use fixed names, not table
    // rows.
    const QString folder = Audios::soundConfigurationAudiosPath();
    const struct {
        const char* name;
        std::function<QString()> getter;
        const char* file;
    } cases[] = {
        {"wrong input", Audios::terlinWrongInputAudio, "first_warning.mp3"},
        {"clock", Audios::clockAudio, "clock.mp3"},
        {"fallen text", Audios::notSavedFallenTextAudio, "fallen.mp3"},
        {"falling right", Audios::otherHumanSighReliefAudio, "relief.mp3"},
        {"right input", Audios::terlinCorrectInputAudio, "right.mp3"},
        {"time-out without its intent", Audios::otherGameTimeoutAudio, ""},
        {"right wav", Audios::terlinCorrectInputAudioWav, "Terlin_correct.wav"},
        {"wrong wav", Audios::terlinWrongInputAudioWav, "Terlin_wrong_input.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.getter(), folder + c.file);
    }
    // The lookup by intent returns the bare file name without the folder, and an upper-case query
    // still finds the " Warning " row.
    EXPECT_EQ(Audios::getSoundConfigurationAudioFileName("WARNING"), "first_warning.mp3");
}

}  // namespace
}  // namespace tavrinex
