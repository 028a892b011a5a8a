#pragma once

#include "core/util/keys/keycode_mapping.h"
#include "core/util/keys/named_keys.h"
#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavrinex::testing {

inline constexpr std::uint64_t tabKey = 4294967305;
inline constexpr std::uint64_t backspaceKey = 4294967304;
inline constexpr std::uint64_t deleteKey = 4294967423;
inline constexpr std::uint64_t leftKey = 4294968066;
inline constexpr std::uint64_t rightKey = 4294968067;
inline constexpr std::uint64_t upKey = 4294968068;
inline constexpr std::uint64_t downKey = 4294968065;
inline constexpr std::uint64_t controlKey = 8589934848;
inline constexpr std::uint64_t shiftKey = 8589934850;

// A text-box practice lesson of the course "HI" over the lesson fixture (real database), run
// as its screen runs it; no recording is stored, so every sound but the beep is speech.
template <typename Controller>
class TextBoxPracticeLesson : public AcquaintanceLesson<Controller> {
protected:
    using Base = AcquaintanceLesson<Controller>;
    using Base::fx;

    // The key that types a character in the course's layout.
    static std::uint64_t keyFor(const QString& character)
    {
        return KeyCodeMapping().keyCodeByLabel.value(character).toULongLong();
    }

    // Tasks of S1: each a text and the inputs of its sub-tasks, with their starting places.
    struct Task {
        QString text;
        std::vector<std::pair<QString, int>> subTasks;
    };
    void storeTasks(const std::vector<Task>& tasks)
    {
        std::vector<StoredTask> stored;
        for (const Task& task : tasks) {
            StoredTask next{.instruction = QStringLiteral("Move"), .preloadedText = task.text};
            for (const auto& [input, start] : task.subTasks)
                next.subTasks.push_back({.expectedInput = input,
                                         .instruction = QStringLiteral("Press ") + input,
                                         .infoSuccess = QStringLiteral("Well done"),
                                         .startingCursorPos = start});
            stored.push_back(next);
        }
        fx.storeTasks(QStringLiteral("S1"), stored);
    }
    void storeInputs(const QStringList& inputs)
    {
        Task task;
        for (const QString& input : inputs)
            task.subTasks.push_back({input, 0});
        storeTasks({task});
    }

    TextBoxModel& box() { return this->controller->textBox(); }
    const LessonRecord& record() { return this->controller->record(); }

    // A key released and judged, its sounds and dialog run to the next sub-task.
    void answer(std::uint64_t key)
    {
        fx.keyboard.tap(key);
        fx.scheduler.advance(100);
        throughDialog();
        this->finishSpeech(3);
    }
    // Until the next feedback dialog has opened and closed (a message that cannot be played
    // may close it at once).
    void throughDialog()
    {
        const auto before = fx.dialogs.requests().size();
        for (int step = 0; step < 1000 && (fx.dialogs.requests().size() == before || fx.dialogs.topDialog()); ++step) {
            fx.scheduler.advance(10);
            this->finishSpeaking();
        }
        ASSERT_GT(fx.dialogs.requests().size(), before) << "no feedback dialog opened";
        ASSERT_FALSE(fx.dialogs.topDialog()) << "the feedback dialog stayed open";
    }
    // What is spoken from now on.
    QStringList spokenSince(qsizetype before) const { return fx.spokenTexts().mid(before); }
    int beeps() const
    {
        int count = 0;
        for (const auto& player : fx.audioPlayers.players())
            count += int(player->playedAssets().count(QStringLiteral("sound/beep.mp3")));
        return count;
    }
    std::optional<bool> lastVerdict() const
    {
        const auto requests = fx.dialogs.requests();
        return requests.empty() ? std::nullopt : requests.back().isRightAnswer;
    }
};

}  // namespace tavrinex::testing
