#pragma once

#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/keyboard.h"
#include "support/lesson_fixture.h"
#include "support/lesson_session.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavrinex::testing {

// The only sub-lesson "S1" of the only lesson "L1" in the course "HI", over the lesson fixture
// (real database); the controller gets the key events of the fake keyboard as its screen would
// hand them over, and the lesson list lies under the lesson's screen. No recording is stored, so
// every prompt is spoken.
template <typename Controller>
class AcquaintanceLesson : public ::testing::Test {
protected:
    AcquaintanceLesson()
    {
        sharedTestServer().reset();
        fx.chooseCourse(QStringLiteral("HI"));
        runTheLesson();
        fx.navigator.push(Route::page(lessonListRouteName, [] { return LessonScreenStack::screen("list"); }));
        fx.navigator.push(Route::page(QString(), [] { return LessonScreenStack::screen("lesson"); }));
    }
    ~AcquaintanceLesson() override
    {
        keys.cancel();
        controller.reset();
    }

    // The running lesson's state, as the lesson list sets it.
    void runTheLesson()
    {
        Constants::listOfLessonTableData = {{.serverId = "L1", .number = 1, .name = "Keys"}};
        Constants::lessonIdList = {"L1"};
        Constants::humanHelpAttemptLimit = 3;
        Constants::currentLessonTitle = QStringLiteral("1. Keys");
        fx.runSubLessons({"S1"});
    }

    // One task of S1 whose sub-tasks expect `inputs`, each with the success text "Well done".
    void storeSubTasks(const QStringList& inputs)
    {
        StoredTask task{.instruction = QStringLiteral("Find the keys")};
        for (const QString& input : inputs)
            task.subTasks.push_back({.expectedInput = input,
                                     .instruction = QStringLiteral("Press it"),
                                     .infoSuccess = QStringLiteral("Well done")});
        fx.storeTasks(QStringLiteral("S1"), {task});
    }

    // The controller started as its screen starts it, with the instructions heard to their end;
    // Type names the lesson type when Controller is a family's common base.
    template <typename Type = Controller>
    Type& start()
    {
        Type& started = begin<Type>();
        finishSpeech();
        return started;
    }

    // The controller started as its screen starts it, nothing heard yet.
    template <typename Type = Controller>
    Type& begin()
    {
        auto lesson = std::make_unique<Type>(fx.services, fx.context);
        Type& started = *lesson;
        controller = std::move(lesson);
        const auto addKeys = [this] {
            keys = fx.keyboard.addHandler([this](const KeyEvent& event) { controller->onKeyPressedByUser(event); });
        };
        addKeys();
        controller->attachScreen({.startKeyboardListener = addKeys, .stopKeyboardListener = [this] { keys.cancel(); }});
        controller->init();
        return started;
    }

    // Lets virtual time run, ending every utterance as it comes.
    void finishSpeech(int rounds = 10)
    {
        for (int round = 0; round < rounds; ++round) {
            fx.scheduler.advance(600);
            finishSpeaking();
        }
    }

    void finishSpeaking()
    {
        for (const auto& engine : fx.speech.engines())
            if (engine->isSpeaking())
                engine->finishSpeaking();
    }

    // Until a feedback dialog opens, then until it has closed by itself (its message heard),
    // stopping there: the success that follows is still to be heard.
    void throughFeedbackDialog()
    {
        for (int step = 0; step < 1000 && !fx.dialogs.topDialog(); ++step) {
            fx.scheduler.advance(10);
            finishSpeaking();
        }
        ASSERT_TRUE(fx.dialogs.topDialog()) << "no feedback dialog opened";
        for (int step = 0; step < 1000 && fx.dialogs.topDialog(); ++step) {
            finishSpeaking();
            fx.scheduler.advance(10);
        }
        ASSERT_FALSE(fx.dialogs.topDialog()) << "the feedback dialog stayed open";
    }

    // The object name of the top screen: "lesson" or "list".
    QString topScreen() const { return fx.navigator.topWidget()->objectName(); }

    static HomeRemoteDatasource& database() { return HomeRemoteDatasource::instance(); }

    LessonFixture fx;
    std::unique_ptr<Controller> controller;
    Subscription keys;
};

}  // namespace tavrinex::testing
