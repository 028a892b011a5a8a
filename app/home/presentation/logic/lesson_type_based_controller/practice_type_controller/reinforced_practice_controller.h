#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/reinforcement_loop.h"

#include <optional>

namespace tavrinex {

// A practice lesson whose reinforced tasks run again through the ReinforcementLoop: each run
// opens with its message (Extra's showReinforcementText and reinforcementText), then the first
// sub-task's instruction; the task's own instruction is not shown again.
template <typename Extra>
class ReinforcedPracticeController : public LessonController<Extra> {
public:
    ReinforcedPracticeController(LessonServices& services, ScreenContext& screen, LessonTypePolicy policy,
                                 LessonSettings settings, ReinforcementSettings reinforcement)
        : LessonController<Extra>(services, screen, std::move(policy), std::move(settings)),
          reinforcement_(this->players(), this->speech(), services.random, std::move(reinforcement),
                         [this](const QString& folder, const QString& fileName) {
                             this->rememberAsLast(LessonPlayer::reinforcement, folder, fileName);
                         })
    {
    }
    // The type's own parts end while they are still there.
    ~ReinforcedPracticeController() override { this->disposeAudioObject(); }

    int reinforcementRepeatCount() const { return reinforcement_.count(); }

protected:
    bool repeatsTask() override
    {
        const TaskTableData* task = this->walk().task();
        return task && reinforcement_.repeats(*task);
    }

    void repeatTask() override
    {
        const ReinforcementMessage message = reinforcement_.startRepetition();
        opening_ = message.text;
        this->restartTask();
        opening_.reset();
        reinforcement_.play(message, [this] { this->playSubTaskAudio(); });
    }

    void afterSuccess(WalkCase next) override
    {
        if (next == WalkCase::nextTask)
            reinforcement_.moveOn();
    }

    void onDispose() override { reinforcement_.dispose(); }

    // Only the record that starts a run shows its message; a success shows none of the fields.
    Extra extraOnSuccess(const Extra&) const override { return {}; }
    Extra extraOnFresh(const Extra&, const LessonRecord&) const override
    {
        Extra extra;
        if (opening_) {
            extra.showReinforcementText = true;
            extra.reinforcementText = *opening_;
        }
        return extra;
    }

private:
    ReinforcementLoop reinforcement_;
    // The message of the run being started, while its record is put.
    std::optional<QString> opening_;
};

}  // namespace tavrinex
