#pragma once

#include "core/database/tables/sub_task_table.h"
#include "core/database/tables/task_table.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/repo/home_repository.h"
#include "platform/keyboard.h"
#include "support/database_test.h"
#include "support/lesson_fixture.h"
#include "support/lesson_session.h"
#include "support/table_rows.h"
#include "support/test_server.h"

#include <memory>

namespace tavrinex::testing {

// One sub-lesson "S1" of the only lesson "L1" in the course "HI", stored in a real database,
// whose sub-tasks a test gives; the controller gets the key events of the fake keyboard as its
// screen would hand them over. No recording is stored, so every prompt is spoken.
template <typename Controller>
class AcquaintanceLesson : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        sharedTestServer().reset();
        LocalSfStorage().changeCourseLanguage(QStringLiteral("HI"));
        Constants::listOfLessonTableData = {{.serverId = "L1", .number = 1, .name = "Keys"}};
        Constants::lessonIdList = {"L1"};
        Constants::subLessonList = {{.serverId = "S1", .lessonId = "L1"}};
        Constants::humanHelpAttemptLimit = 3;
        lesson.services.repository = &repository;
        lesson.services.navigator = &screens.navigator;
    }
    void TearDown() override
    {
        keys.cancel();
        controller.reset();
        DatabaseTest::TearDown();
    }

    // One task of S1 whose sub-tasks expect `inputs`, each with the success text "Well done".
    void storeSubTasks(const QStringList& inputs)
    {
        insertRow<TaskTable>(database().database(), {{"server_id", QStringLiteral("T1")},
                                                     {"sub_lesson_id", QStringLiteral("S1")},
                                                     {"instruction", QStringLiteral("Find the keys")},
                                                     {"instruction_audio", QStringLiteral("null")},
                                                     {"course_language_id", QStringLiteral("HI")}});
        for (qsizetype i = 0; i < inputs.size(); ++i)
            insertRow<SubTaskTable>(database().database(), {{"server_id", QStringLiteral("ST%1").arg(i + 1)},
                                                            {"task_id", QStringLiteral("T1")},
                                                            {"number", qint64(i + 1)},
                                                            {"instruction", QStringLiteral("Press it")},
                                                            {"instruction_audio", QStringLiteral("null")},
                                                            {"expected_input", inputs[i]},
                                                            {"info_success", QStringLiteral("Well done")},
                                                            {"info_success_audio", QStringLiteral("null")},
                                                            {"course_language_id", QStringLiteral("HI")}});
    }

    // The controller started as its screen starts it, with the instructions heard to their end.
    Controller& start()
    {
        controller = std::make_unique<Controller>(lesson.services, screens.context);
        const auto addKeys = [this] {
            keys = lesson.keyboard.addHandler([this](const KeyEvent& event) { controller->onKeyPressedByUser(event); });
        };
        addKeys();
        controller->attachScreen({.startKeyboardListener = addKeys, .stopKeyboardListener = [this] { keys.cancel(); }});
        controller->init();
        finishSpeech();
        return *controller;
    }

    // Lets virtual time run, ending every utterance as it comes.
    void finishSpeech(int rounds = 10)
    {
        for (int round = 0; round < rounds; ++round) {
            lesson.scheduler.advance(600);
            finishSpeaking();
        }
    }

    // Until a feedback dialog opens, then until it has closed by itself (its message heard),
    // stopping there: the success that follows is still to be heard.
    void throughFeedbackDialog()
    {
        for (int step = 0; step < 1000 && !lesson.dialogs.topDialog(); ++step) {
            lesson.scheduler.advance(10);
            finishSpeaking();
        }
        ASSERT_TRUE(lesson.dialogs.topDialog()) << "no feedback dialog opened";
        for (int step = 0; step < 1000 && lesson.dialogs.topDialog(); ++step) {
            finishSpeaking();
            lesson.scheduler.advance(10);
        }
        ASSERT_FALSE(lesson.dialogs.topDialog()) << "the feedback dialog stayed open";
    }

    void finishSpeaking()
    {
        for (const auto& engine : lesson.speech.engines())
            if (engine->isSpeaking())
                engine->finishSpeaking();
    }

    QStringList spoken() const
    {
        QStringList texts;
        for (const auto& engine : lesson.speech.engines())
            texts += engine->spokenTexts();
        return texts;
    }

    LessonFixture lesson;
    PlatformServices platform{.scheduler = &lesson.scheduler,
                              .clock = &lesson.clock,
                              .keyboard = &lesson.keyboard,
                              .audioPlayers = &lesson.audioPlayers,
                              .speech = &lesson.speech};
    LessonScreenStack screens{platform};
    HomeRepository repository{HomeRemoteDatasource::instance()};
    std::unique_ptr<Controller> controller;
    Subscription keys;
};

}  // namespace tavrinex::testing
