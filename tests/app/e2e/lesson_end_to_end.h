#pragma once

#include "application_end_to_end.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace tavrinex::testing {

// A lesson driven end to end: virtual time runs on while every utterance and sound ends as it
// comes, so the lesson's steps follow each other as they would for a learner.
class LessonEndToEndTest : public ApplicationEndToEndTest {
protected:
    void tap(std::uint64_t key)
    {
        keyboard.tap(key);
        runFor(10000);
    }

    static QString topScreen(Application& application) { return application.navigator().topWidget()->objectName(); }

    // Enter on the next welcome screen once it asks for it.
    void pressEnterOnTheWelcomeScreen(Application& application)
    {
        WelcomeToSubLEssonScreen* welcome = nullptr;
        ASSERT_TRUE(hearUntil([&] {
            welcome = dynamic_cast<WelcomeToSubLEssonScreen*>(application.navigator().topWidget());
            return welcome != nullptr;
        }));
        ASSERT_TRUE(hearUntil([&] { return welcome->controller().pressEnterPromptShown.value(); }));
        runFor(2000);
        keyboard.tap(QString(named_keys::enter).toULongLong());
    }

    // Enter on the next welcome screen, then the test it opens, whose instructions are heard.
    void enterTheTest(Application& application, const QString& test)
    {
        ASSERT_NO_FATAL_FAILURE(pressEnterOnTheWelcomeScreen(application));
        ASSERT_TRUE(hearUntil([&] { return topScreen(application) == test; }));
        runFor(5000);
    }

    // The records of the sub-lesson sent to the server, in the order sent.
    QList<QJsonObject> sentRecords(const QString& subLesson) const
    {
        QList<QJsonObject> records;
        for (const auto& request : server.requests("POST", "user_progress_trackings")) {
            const auto body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
            for (const QJsonValue record : body.value("data").toArray())
                if (record["sub_lesson_id"].toString() == subLesson)
                    records += record.toObject();
        }
        return records;
    }

    // The last completed record of the sub-lesson sent to the server. The local row keeps what
    // the welcome screen stored as it began; completing it changes only its status.
    QJsonObject sentCompleted(const QString& subLesson) const
    {
        QJsonObject found;
        for (const QJsonObject& record : sentRecords(subLesson))
            if (record["status"].toString() == "completed")
                found = record;
        return found;
    }
};

}  // namespace tavrinex::testing
