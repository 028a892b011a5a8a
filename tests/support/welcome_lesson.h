/*
 * Prepares, for each test, a signed-in learner of the "HI" course about to run lesson 1002. The
 * session constants, the recorded tune and the press-Enter prompt are set up in SetUp, and
 * TearDown clears what outlives a test. The platform fakes share one virtual scheduler: the clock
 * and audio players are built on it and the screen stack gets them through services. Nothing
 * scheduled runs unless a test advances it or calls untilTheTunePlays. Tests call startLessonAt to
 * store sub-lessons and pick the running one before showing a screen.
 */
#pragma once

#include "core/database/tables/sub_lesson_table.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/welcome_screen/dubious_instruction_choice.h"
#include "support/database_test.h"
#include "support/event_loop_wait.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/fake_random_source.h"
#include "support/fake_text_to_speech.h"
#include "support/lesson_session.h"
#include "support/manual_clock.h"
#include "support/stored_lesson_course.h"
#include "support/table_rows.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

namespace tavrinex::testing {

// A signed-in learner of the "HI" course starting a lesson: its lesson types, the running lesson
// (server id 1002, "2. Middle row") and the recorded start tune, instructions and press-Enter
// prompt. startLessonAt sets the sub-lessons as a lesson start does. The platform services are
// fakes on virtual time, the progress goes to a real database file and the fake server.
class WelcomeLessonTest : public DatabaseTest {
protected:
    static inline const QString lessonId = QStringLiteral("1002");
    static QByteArray tune() { return "sub-lesson start tune"; }
    static QByteArray instructionRecording(int number) { return "instruction " + QByteArray::number(number); }

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Each test starts from a reset shared server, so saved progress from an earlier test does
        // not carry over.
        sharedTestServer().reset();
        StoredLessonCourse::signIn();
        StoredLessonCourse::chooseCourse();
        // The course code here must match the course_language_id of the stored sub-lessons, or the
        // lookup at the end of startLessonAt finds none.
        Constants::loadedCourseLanguage = StoredLessonCourse::code;
        Constants::listOfLessonType = {{.serverId = "1", .name = "LessonTypeName.CHARACTER_PRACTICE"},
                                       {.serverId = "2", .name = "LessonTypeName.KEY_ACQUAINTANCE"},
                                       {.serverId = "3", .name = "LessonTypeName.HELP"},
                                       {.serverId = "4", .name = "LessonTypeName.CHARACTER_TEST"}};
        // The number and name here agree with currentLessonTitle below, "2. Middle row", and
        // serverId is the lesson all the stored sub-lessons point at.
        Constants::listOfLessonTableData = {{.serverId = lessonId, .number = 2, .name = "Middle row"}};
        Constants::currentLessonTitle = "2. Middle row";
        Constants::subLessonStartSoundFile = "sub_lesson_start.wav";
        // The press-Enter prompt is named by its translated audio, which must match the recording
        // stored under the characters folder at the end of SetUp.
        OtherMasterCharactersTableData pressEnter;
        pressEnter.englishCharacter = "press_enter_to_move_forward";
        pressEnter.translatedAudio = "press_enter.wav";
        Constants::otherMasterCharactersTableData = {pressEnter};
        // This file name must equal subLessonStartSoundFile set above.
        StoredLessonCourse::storeRecording({"sound_configurations", "audios"}, "sub_lesson_start.wav", tune());
        StoredLessonCourse::storeRecording({"characters", "audios", "translated"}, "press_enter.wav",
                                           StoredLessonCourse::pressEnterRecording());
    }
    void TearDown() override
    {
        // Session and instruction-choice state are static and would leak into the next test; they
        // are cleared before the database fixture is torn down.
        resetLessonSession();
        DubiousInstructionChoice::current() = {};
        DatabaseTest::TearDown();
    }

    // The lesson's sub-lessons 1 to count ("Instruction n", recorded), the one at index running.
    void startLessonAt(int index, int count, const QString& typeId = "1", const QString& title = "Sub-lesson")
    {
        // With count 3, this stores server ids 2001, 2002 and 2003, each with its own file,
        // instruction_1.wav to instruction_3.wav.
        for (int number = 1; number <= count; ++number) {
            const QString audio = QStringLiteral("instruction_%1.wav").arg(number);
            insertRow<SubLessonTable>(database().database(),
                                      {{"server_id", QString::number(2000 + number)},
                                       {"lesson_id", lessonId},
                                       {"lesson_type_id", typeId},
                                       {"number", qint64(number)},
                                       {"title", title},
                                       {"instruction", QStringLiteral("Instruction %1").arg(number)},
                                       {"instruction_audio", audio},
                                       {"course_language_id", StoredLessonCourse::code}});
            StoredLessonCourse::storeRecording({"sub_lessons", "audios", "instructions"}, audio,
                                               instructionRecording(number));
        }
        // The list is read back through the database rather than built by hand, so the session
        // holds the same rows the program would load.
        Constants::subLessonList = database().getSubLessonsDetailsById(StoredLessonCourse::code, lessonId);
        Constants::currentSubLessonIndex = index;
    }

    // Lets the server save answer; true once the start tune plays.
    bool untilTheTunePlays(FakeAudioPlayer& tunePlayer)
    {
        // Nothing runs on virtual time until it is advanced, so each poll runs what is due before
        // checking whether the tune has played.
        return waitUntil([&] {
            scheduler.runPending();
            return !tunePlayer.playedBytes().empty();
        });
    }

    // Declared first because the members below take it, and members are built in declaration
    // order.
    VirtualScheduler scheduler;
    ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    FakeKeyboard keyboard;
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    FakeRandomSource random;
    // Holds pointers to the fakes above; the screen stack on the next line is built from it, so
    // these must stay declared in this order.
    PlatformServices services{
        .scheduler = &scheduler, .clock = &clock, .keyboard = &keyboard, .audioPlayers = &players, .speech = &speech};
    LessonScreenStack screens{services};
    HomeRepository repository{HomeRemoteDatasource::instance()};
};

}  // namespace tavrinex::testing
