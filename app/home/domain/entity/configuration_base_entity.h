/*
 * Holds a course's settings as plain aggregates nested by value under ConfigurationBaseEntity.
 * Every scalar is optional, so an absent value stays distinguishable from zero. Each nested
 * record, by contrast, is always present, so a missing section shows up as a record whose fields
 * are all empty rather than as no record.
 */
#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// A course's settings record: idle, lesson, feedback, game and evaluation settings and the
// lesson numbers of the first and master tests per course language.

struct IdleScenarioBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> tickerSound;
    std::optional<qint64> repeatInterval;
    std::optional<qint64> repetitionCount;
    std::optional<qint64> configurationId;
};

struct ConfigurationLessonBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> spellOutCount;
    std::optional<qint64> reinforcementCount;
    std::optional<qint64> configurationId;
};

struct FeedbackMessageBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> positionGuidance;
    std::optional<qint64> humanHelp;
    std::optional<qint64> longKeyPressTimer;
    std::optional<qint64> configurationId;
};

// Three grade thresholds (enough, some, little), for game time or game points.
struct ConfigurationGamePointBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> enough;
    std::optional<qint64> some;
    std::optional<qint64> little;
    std::optional<qint64> configurationGameId;
};

struct ConfigurationGameBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> configurationId;
    // Time and points share one threshold type, so the same enough, some and little fields hold
    // either kind of limit.
    ConfigurationGamePointBaseEntity configurationGameTime;
    ConfigurationGamePointBaseEntity configurationGamePoint;
};

// Slabs and pass mark of one measure (accuracy or speed).
struct AccuracyBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> lowerLevelSlab;
    std::optional<qint64> middleLevelSlab;
    std::optional<qint64> highLevelSlab;
    std::optional<qint64> testPassingPercentage;
    std::optional<qint64> evaluationId;
};

// Thresholds of the certificate grades A, B and C.
struct AccuracyGradeBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> a;
    std::optional<qint64> b;
    std::optional<qint64> c;
    std::optional<qint64> certificateGradeId;
};

struct CertificateGradeBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> evaluationId;
    // Accuracy and speed grades share one type, so both carry the same a, b and c thresholds.
    AccuracyGradeBaseEntity accuracyGrade;
    AccuracyGradeBaseEntity certificateGradeSpeed;
};

struct EvaluationBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> configurationId;
    // Accuracy and speed use the same slab and pass-mark type.
    AccuracyBaseEntity accuracy;
    AccuracyBaseEntity speed;
    CertificateGradeBaseEntity certificateGrade;
};

// The root record: all sections are members by value, so copying it copies the whole settings
// tree.
struct ConfigurationBaseEntity {
    std::optional<qint64> id;
    std::optional<QString> commonTestImage;
    IdleScenarioBaseEntity idleScenario;
    ConfigurationLessonBaseEntity configurationLesson;
    FeedbackMessageBaseEntity feedbackMessage;
    ConfigurationGameBaseEntity configurationGame;
    EvaluationBaseEntity evaluation;
    std::optional<bool> isLessonLocked;
    // There is one optional lesson number per language suffix, in pairs of first and master test.
    // A language with no pair here cannot have its test numbers stored in this record.
    std::optional<qint64> firstTestNoMr;
    std::optional<qint64> firstTestNoEn;
    std::optional<qint64> firstTestNoEnMr;
    std::optional<qint64> firstTestNoHi;
    std::optional<qint64> masterTestNoMr;
    std::optional<qint64> masterTestNoEn;
    std::optional<qint64> masterTestNoEnMr;
    std::optional<qint64> masterTestNoHi;
    std::optional<qint64> firstTestNoDe;
    std::optional<qint64> masterTestNoDe;
    std::optional<qint64> firstTestNoEnHi;
    std::optional<qint64> masterTestNoEnHi;
    std::optional<qint64> firstTestNoEnKn;
    std::optional<qint64> masterTestNoEnKn;
};

}  // namespace tavrinex
