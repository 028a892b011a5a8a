#pragma once

#include <QString>

#include <functional>

namespace tavrinex {

// The course's start tune: the sound file named for the "appstart" intent, "" when there is
// none. Throws AppError when the database cannot be read.
class StartTuneSource {
public:
    virtual ~StartTuneSource() = default;
    virtual QString fetchAppStartingTune(const QString& courseLanguage) = 0;
};

// Loads the course's side sounds (sub-lesson start, sign-up, attempt rating) into the lesson
// state. Throws AppError when the database cannot be read.
class SideAudioSource {
public:
    virtual ~SideAudioSource() = default;
    virtual void fetchSideAudio(const QString& courseLanguage) = 0;
};

// Ends the user's session on the server (uploading progress first). `done` runs once on the UI
// thread whatever the outcome; the local session is the caller's to end.
class SessionEnder {
public:
    virtual ~SessionEnder() = default;
    virtual void logoutUser(std::function<void()> done) = 0;
};

}  // namespace tavrinex
