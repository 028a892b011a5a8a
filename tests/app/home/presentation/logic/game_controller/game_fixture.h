/*
 * Builds a stored game, id "G8" in course "EN_MR", for the game and summary controller tests on
 * top of LessonFixture. The constructor installs the six sound-configuration rows and writes their
 * files; storeInstructions and storeLevel insert table rows plus the files those rows name. Every
 * written file holds its own name as bytes, so bytesOf(name) compared with a fake player's
 * playedBytes tells which file played. startEngine builds the GameController as its screen does,
 * and the player accessors name the engine's fake players by the order in which they are created.
 */
#pragma once

#include "core/database/tables/othermaster_games_game_instruction_table.h"
#include "core/database/tables/othermaster_games_levels_steps_table.h"
#include "core/database/tables/othermaster_games_levels_table.h"
#include "core/resource/audios.h"
#include "core/util/content/content_file.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/game_controller/game_controller.h"
#include "platform/app_directories.h"
#include "support/lesson_fixture.h"
#include "support/qstring_printer.h"
#include "support/table_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace tavrinex::testing {

// recorded decides which column holds audio, the folder its file is written to and the instruction
// type text.
struct StoredInstruction {
    QString number;
    QString audio;  // a recording under the instructions, or an action sound
    // False stores audio as an action sound instead of a recorded instruction.
    bool recorded = true;
    QString text = QStringLiteral("instruction");
};

struct StoredStep {
    QString expectedInput;
    int number = 1;
    // The tables take the text "null" for a step without a recording.
    QString audio = QStringLiteral("null");
};

// A game of the "EN_MR" course stored in the fixture's database, its sounds as real files in the
// content folders (each file's bytes are its name), and its engine.
class GameFixture : public LessonFixture {
public:
    GameFixture()
    {
        chooseCourse(QStringLiteral("EN_MR"));
        // Both the chosen course and the loaded course language are set to the same code, "EN_MR".
        Constants::loadedCourseLanguage = QStringLiteral("EN_MR");
        const auto sound = [](const char* intent, const char* file) {
            OtherMasterSoundConfigurationTableData row;
            row.intent = QString::fromLatin1(intent);
            row.sound_file = QString::fromLatin1(file);
            return row;
        };
        // Order matters: the fallback test erases index 3, the "appreciation" row.
        Constants::otherMasterSoundConfigurationTableData = {
            sound("fallingtextstart", "clock.wav"),         sound("fallingtextend", "fallen.wav"),
            sound("fallingtextcorrectinput", "relief.wav"), sound("appreciation", "appreciation.wav"),
            sound("warning", "warning.wav"),                sound("lessonrestart", "restart.wav")};
        for (const char* file : {"clock.wav", "fallen.wav", "relief.wav", "appreciation.wav", "warning.wav", "restart.wav"})
            writeFile(Audios::soundConfigurationAudiosPath(), QString::fromLatin1(file));
    }
    // The summary builder is global state set by some tests, so it is cleared here before the next
    // test.
    ~GameFixture() { LessonScreens::setGameSummaryBuilder({}); }

    static QByteArray bytesOf(const QString& fileName) { return fileName.toUtf8(); }

    // A content file below the support folder: relativeFolder as the Audios paths give it.
    static void writeFile(const QString& relativeFolder, const QString& fileName)
    {
        // The Audios paths are relative, so they are joined to the application support folder
        // before conversion.
        const QString path = toFileSystemPath(AppDirectories::applicationSupport() + relativeFolder + fileName);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // On failure ASSERT_TRUE returns from this helper only; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytesOf(fileName));
    }

    void storeInstructions(const std::vector<StoredInstruction>& instructions)
    {
        for (const auto& row : instructions) {
            insertRow<OtherMasterGamesGameInstructionTable>(
                database(), {{"number", row.number},
                             {"instruction", row.text},
                             {"instruction_audio", row.recorded ? row.audio : QStringLiteral("null")},
                             {"audio", row.recorded ? QStringLiteral("null") : row.audio},
                             {"game_instruction_type", row.recorded ? QStringLiteral("DifficultyTypeName.TEXT")
                                                                    : QStringLiteral("DifficultyTypeName.AUDIO")},
                             {"game_id", gameId},
                             {"course_language_id", QStringLiteral("EN_MR")}});
            // The file goes to the folder matching the column it was stored in.
            writeFile(row.recorded ? Audios::gameInstructionAudiosPath() : Audios::gameGeneralActionAudiosPath(),
                      row.audio);
        }
    }

    void storeLevel(const QString& levelId, const std::vector<StoredStep>& steps)
    {
        // One level row, then its steps, each instructed as "type " plus its expected input.
        insertRow<OtherMasterGamesLevelsTable>(
            database(), {{"level_id", levelId}, {"game_id", gameId}, {"course_language_id", QStringLiteral("EN_MR")}});
        for (const auto& step : steps)
            insertRow<OtherMasterGamesLevelsStepsTable>(database(), {{"number", qint64(step.number)},
                                                                     {"instruction", QStringLiteral("type ") + step.expectedInput},
                                                                     {"instruction_audio", step.audio},
                                                                     {"expected_input", step.expectedInput},
                                                                     {"level_id", levelId},
                                                                     {"game_id", gameId},
                                                                     {"course_language_id", QStringLiteral("EN_MR")}});
    }

    // The engine as its screen starts it: loaded while building, started after the first frame.
    GameController& startEngine(GameType type)
    {
        // Name "Rain" and number "8" are what the summary tests later expect in a replay.
        engine.emplace(services, context, GameSetup{gameId, QStringLiteral("Rain"), QStringLiteral("8"), type});
        engine->fetchGameDetails();
        engine->init();
        // Runs what init scheduled, standing in for the first frame.
        scheduler.runPending();
        return *engine;
    }

    // at() throws if the engine has not yet made that many players.
    FakeAudioPlayer& player(int index) const { return *audioPlayers.players().at(std::size_t(index)); }
    // The engine's players, in the order it makes them.
    FakeAudioPlayer& instructionPlayer() const { return player(0); }
    FakeAudioPlayer& stepPlayer() const { return player(1); }
    FakeAudioPlayer& clockPlayer() const { return player(2); }
    FakeAudioPlayer& timeoutPlayer() const { return player(3); }
    FakeAudioPlayer& rightWrongPlayer() const { return player(4); }
    FakeAudioPlayer& pressEnterPlayer() const { return player(5); }

    // Running pending tasks after each tap lets the engine react before the test checks it.
    void tap(std::uint64_t key)
    {
        keyboard.tap(key);
        scheduler.runPending();
    }
    // From START to the first step, past the Enter guard.
    void startAndWait()
    {
        // 200 ms passes the key handler's delay after init; 1600 ms after START reaches the first
        // step.
        scheduler.advance(200);
        engine->startGame();
        scheduler.advance(1600);
    }

    static SqlExecutor& database() { return HomeRemoteDatasource::instance().database(); }

    const QString gameId = QStringLiteral("G8");
    // Optional so a test can release the engine with reset().
    std::optional<GameController> engine;
};

// Key identities as the fake keyboard takes them; shiftKey is held with press and release around a
// tap.
inline constexpr std::uint64_t enterKey = 4294967309;
inline constexpr std::uint64_t f3Key = 4294969347;
inline constexpr std::uint64_t f5Key = 4294969349;
inline constexpr std::uint64_t f9Key = 4294969353;
inline constexpr std::uint64_t shiftKey = 8589934850;

}  // namespace tavrinex::testing
