#pragma once

namespace tavrinex {

class AudioPlayerFactory;
class Clock;
class HomeRepositoryBase;
class Keyboard;
class LessonDialogs;
class Navigator;
class RandomSource;
class Scheduler;
class TextToSpeechFactory;

// What a lesson and its helpers work with, handed in instead of reached through process-wide
// singletons, so each helper runs alone on virtual time in tests.
struct LessonServices {
    Scheduler& scheduler;
    const Clock& clock;
    Keyboard& keyboard;
    AudioPlayerFactory& audioPlayers;
    TextToSpeechFactory& speech;
    HomeRepositoryBase* repository;
    Navigator* navigator;
    LessonDialogs& dialogs;
    RandomSource& random;
};

}  // namespace tavrinex
