#pragma once

#include "core/util/content/content_text.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/reinforcement_loop.h"

#include <optional>

namespace tavrinex {

// What a run of a reinforced task starts with once its message has been heard.
enum class RepetitionOpening {
    // The first sub-task's instruction; the task's own is not shown again.
    subTaskInstruction,
    // As above, but a first sub-task without an instruction shows the task's, and after a
    // recorded message plays it alone.
    taskInstructionForSilentSubTask,
};

// A practice lesson whose reinforced tasks run again through the ReinforcementLoop: each run
// opens with its message (Extra's showReinforcementText and reinforcementText), then the
// instruction RepetitionOpening names. Base is the lesson layer the type stands on.
template <typename Extra, typename Base = LessonController<Extra>>
class ReinforcedPracticeController : public Base {
public:
    template <typename Policy>
    ReinforcedPracticeController(LessonServices& services, ScreenContext& screen, Policy policy,
                                 LessonSettings settings, ReinforcementSettings reinforcement,
                                 RepetitionOpening opening = RepetitionOpening::subTaskInstruction)
        : Base(services, screen, std::move(policy), std::move(settings)),
          reinforcement_(this->players(), this->speech(), services.random, std::move(reinforcement),
                         [this](const QString& folder, const QString& fileName) {
                             this->rememberAsLast(LessonPlayer::reinforcement, folder, fileName);
                         }),
          opening_(opening)
    {
    }
    // The type's own parts end while they are still there.
    ~ReinforcedPracticeController() override { this->disposeAudioObject(); }

    int reinforcementRepeatCount() const { return reinforcement_.count(); }

protected:
    bool repeatsTask() override
    {
        const TaskTableData* task = this->walk().task();
        const bool lastTask = this->walk().nextCase() == WalkCase::lastSubTask;
        return task && reinforcement_.repeats(*task, lastTask);
    }

    void repeatTask() override
    {
        const ReinforcementMessage message = reinforcement_.startRepetition();
        const bool silentSubTask = opening_ == RepetitionOpening::taskInstructionForSilentSubTask && firstSubTaskSilent();
        message_ = message.text;
        this->restartTask(silentSubTask);
        message_.reset();
        const auto afterSpeech = [this] { this->playSubTaskAudio(); };
        if (silentSubTask)
            return reinforcement_.play(message, [this] { this->playTaskAudio(); }, afterSpeech);
        reinforcement_.play(message, afterSpeech);
    }

    void afterSuccess(WalkCase next) override
    {
        Base::afterSuccess(next);
        if (next == WalkCase::nextTask)
            reinforcement_.moveOn();
    }

    void onDispose() override
    {
        reinforcement_.dispose();
        Base::onDispose();
    }

    // Only the record that starts a run shows its message; a success shows none of the fields.
    Extra extraOnSuccess(const Extra&) const override { return {}; }
    Extra extraOnFresh(const Extra&, const LessonRecord&) const override
    {
        Extra extra;
        if (message_) {
            extra.showReinforcementText = true;
            extra.reinforcementText = *message_;
        }
        return extra;
    }

private:
    bool firstSubTaskSilent() const
    {
        const SubTaskTableData* first = this->walk().firstSubTask();
        return first && contentText(first->instruction).isEmpty();
    }

    ReinforcementLoop reinforcement_;
    RepetitionOpening opening_;
    // The message of the run being started, while its record is put.
    std::optional<QString> message_;
};

}  // namespace tavrinex
