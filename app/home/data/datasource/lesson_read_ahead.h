#pragma once

#include "home/domain/entity/lesson_model_base_entity.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tavrinex {

// Reads a document's lessons, in order, on a thread of its own while the caller writes them, so
// that decoding and writing overlap. It holds at most about `heldWeight` of decoded lessons
// ahead of the caller (each weighing `weightOf`), so a course of any size takes bounded memory.
class LessonReadAhead {
public:
    LessonReadAhead(const LessonModelBaseEntity& document, std::size_t heldWeight,
                    std::function<std::size_t(const LessonBaseEntity&)> weightOf);
    // Stops the reading and waits for its thread.
    ~LessonReadAhead();
    LessonReadAhead(const LessonReadAhead&) = delete;
    LessonReadAhead& operator=(const LessonReadAhead&) = delete;

    // The next lesson, or none after the last; throws what reading them threw.
    std::optional<LessonBaseEntity> next();

private:
    void read(const LessonModelBaseEntity& document);
    void put(LessonBaseEntity lesson);

    const std::size_t heldWeight_;
    const std::function<std::size_t(const LessonBaseEntity&)> weightOf_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<LessonBaseEntity, std::size_t>> held_;
    std::size_t weight_ = 0;
    bool finished_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
    std::thread reader_;
};

}  // namespace tavrinex
