#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavrinex::testing {

// A learner signed in on this device with a course chosen and stored: its lessons in the
// database, their recorded names and the recorded press-Enter prompt in the course's content
// folder. Needs an application support folder (DatabaseTest) and the fake stores.
class StoredLessonCourse {
public:
    static inline const QString code = QStringLiteral("HI");

    // The user object and id a login stores.
    static void signIn(const QString& name = QStringLiteral("Asha"), bool lessonLocking = false, qint64 userId = 7);
    static void chooseCourse();
    // Lessons 1 to count, server ids 1001 on, "Lesson <n>", each with a recorded name; names in
    // noRecording carry "null" instead.
    static void storeLessons(int count, const QList<int>& noRecording = {});
    // The newest progress row is on this lesson id.
    static void storeProgressOn(qint64 lessonId);
    // Sub-lessons 1 to count of the lesson, server ids subLessonId(number, 1) on.
    static void storeSubLessons(int number, int count);
    static QString subLessonId(int number, int position) { return QString::number(serverId(number) * 100 + position); }
    // Makes the stored lessons tests ("Test").
    static void makeTests(const QList<int>& numbers);
    // A completed progress row on the lesson's sub-lesson.
    static void completeSubLesson(int number, int position);
    // A game whose number is the lesson's, with one difficulty row of that name.
    static void storeGame(int number, const QString& difficultyName);

    // A recording of the course's content: its sub-folders below the language folder and name.
    static void storeRecording(const QStringList& subFolders, const QString& fileName, const QByteArray& bytes);

    static qint64 serverId(int number) { return 1000 + number; }
    static QByteArray nameRecording(int number);
    static QByteArray pressEnterRecording() { return "press enter recording"; }
};

}  // namespace tavrinex::testing
