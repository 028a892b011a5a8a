#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/http/json_document.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {

// The records of a course's lessons document. A field is empty where the document held null or
// nothing; fields of JsonValue keep the value as it came.

// A typed name: a sub-lesson's lesson type, a sub-task's character or expected-input type.
struct TypeBaseEntity {
    std::optional<qint64> id;
    std::optional<LessonTypeName> name;
    // Only a sub-lesson's lesson type, in place of `name`: the game kind whose walk-through runs it.
    std::optional<DifficultyTypeName> walkThrough;

    bool operator==(const TypeBaseEntity&) const = default;
};

struct ReinforcementBaseEntity {
    std::optional<qint64> id;
    std::optional<QString> instruction;
    std::optional<QString> instructionAudio;

    bool operator==(const ReinforcementBaseEntity&) const = default;
};

struct ReinforcementTypeBaseEntity {
    std::optional<ReinforcementTypeName> name;
    std::vector<ReinforcementBaseEntity> reinforcements;

    bool operator==(const ReinforcementTypeBaseEntity&) const = default;
};

struct SubTaskBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> taskId;
    std::optional<qint64> characterTypeId;
    std::optional<qint64> expectedInputTypeId;
    std::optional<qint64> number;
    std::optional<qint64> startingCursorPos;
    std::optional<qint64> expectedCursorPos;
    std::optional<qint64> keystrokesCount;
    std::optional<QString> instruction;
    TypeBaseEntity characterType;
    TypeBaseEntity expectedInputType;
    std::optional<QString> expectedInput;
    std::optional<TypingFeedbackSupplement> typingFeedbackSupplement;
    std::optional<QString> infoSuccess;
    std::optional<QString> instructionAudio;
    std::optional<QString> feedbackAudio;
    std::optional<QString> infoSuccessAudio;

    bool operator==(const SubTaskBaseEntity&) const = default;
};

struct TaskBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> subLessonId;
    std::optional<qint64> number;
    std::optional<bool> reinforcementApplicable;
    std::optional<qint64> reinforcementCount;
    std::optional<qint64> languageId;
    std::optional<QString> instruction;
    std::optional<QString> preloadedText;
    std::optional<QString> instructionAudio;
    JsonValue preloadedTextAudio;
    std::vector<ReinforcementTypeBaseEntity> reinforcementTypes;
    std::vector<SubTaskBaseEntity> subTasks;

    bool operator==(const TaskBaseEntity&) const = default;
};

struct SublessonBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> lessonId;
    std::optional<qint64> lessonTypeId;
    std::optional<qint64> number;
    std::optional<QString> title;
    TypeBaseEntity lessonType;
    std::optional<QString> instruction;
    std::optional<QString> infoSuccess;
    JsonValue infoQuitting;
    JsonValue titleAudio;
    std::optional<QString> instructionAudio;
    std::optional<QString> infoSuccessAudio;
    JsonValue infoQuittingAudio;
    std::vector<TaskBaseEntity> tasks;

    bool operator==(const SublessonBaseEntity&) const = default;
};

struct LessonBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> number;
    std::optional<QString> name;
    // The document carries no times for a lesson.
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<InfoQuitting> infoQuitting;
    JsonValue infoSuccess;
    std::optional<QString> nameAudio;
    std::optional<QString> infoQuittingAudio;
    JsonValue infoSuccessAudio;
    std::vector<SublessonBaseEntity> subLessons;
    std::optional<bool> practiceOnly;
    std::optional<QString> lessonTypeName;
    bool isLocked = false;

    bool operator==(const LessonBaseEntity&) const = default;
};

// Lessons kept where they came from and decoded one at a time as they are read: a course can be
// larger than the memory its decoded lessons would take.
class LessonSource {
public:
    virtual ~LessonSource() = default;
    virtual std::size_t count() const = 0;
    // The lesson at `index` (below count()), decoded anew; may be asked from several threads at
    // once. Throws what reading or decoding it throws.
    virtual LessonBaseEntity lesson(std::size_t index) const = 0;
};

struct LessonModelBaseEntity {
    std::vector<LessonBaseEntity> lessons;
    // When set, the lessons are read from here and `lessons` is empty.
    std::shared_ptr<const LessonSource> source;

    std::size_t lessonCount() const { return source ? source->count() : lessons.size(); }
    // The lesson at `index`, from wherever they are; may be asked from several threads at once.
    LessonBaseEntity lessonAt(std::size_t index) const { return source ? source->lesson(index) : lessons.at(index); }
    // Each lesson in order.
    void forEachLesson(const std::function<void(LessonBaseEntity)>& visit) const
    {
        for (std::size_t index = 0; index < lessonCount(); ++index)
            visit(lessonAt(index));
    }

    bool operator==(const LessonModelBaseEntity&) const = default;
};

}  // namespace tavrinex
