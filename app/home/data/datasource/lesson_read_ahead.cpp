/*
 * Decodes a document's lessons on a reader thread into a queue that next() drains. put blocks
 * while the queue's weight would pass heldWeight_, next blocks until a lesson or the end arrives,
 * and each change wakes the other side through changed_.
 */
#include "home/data/datasource/lesson_read_ahead.h"

#include <utility>

namespace tavrinex {
namespace {

// Ends the reading when the caller stops taking lessons.
struct ReadingStopped {};

}  // namespace

// reader_ is declared last, so every other member is set before the thread starts; the document
// must outlive this object.
LessonReadAhead::LessonReadAhead(const LessonModelBaseEntity& document, std::size_t heldWeight,
                                 std::function<std::size_t(const LessonBaseEntity&)> weightOf)
    : heldWeight_(heldWeight), weightOf_(std::move(weightOf)), reader_([this, &document] { read(document); })
{
}

LessonReadAhead::~LessonReadAhead()
{
    {
        const std::lock_guard lock(mutex_);
        // Wakes a put that waits for room; it throws ReadingStopped, which read swallows, so join
        // returns.
        stopped_ = true;
    }
    changed_.notify_all();
    reader_.join();
}

std::optional<LessonBaseEntity> LessonReadAhead::next()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !held_.empty() || finished_; });
    if (held_.empty()) {
        // The queue is drained before a reading failure shows, so the lessons read before it still
        // arrive.
        if (failure_)
            std::rethrow_exception(failure_);
        return std::nullopt;
    }
    auto [lesson, weight] = std::move(held_.front());
    held_.pop_front();
    weight_ -= weight;
    lock.unlock();
    changed_.notify_all();
    return std::move(lesson);
}

void LessonReadAhead::read(const LessonModelBaseEntity& document)
{
    std::exception_ptr failure;
    try {
        document.forEachLesson([&](LessonBaseEntity lesson) { put(std::move(lesson)); });
    } catch (const ReadingStopped&) {
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        // A stop leaves failure_ null.
        failure_ = failure;
        finished_ = true;
    }
    changed_.notify_all();
}

void LessonReadAhead::put(LessonBaseEntity lesson)
{
    const std::size_t weight = weightOf_(lesson);
    std::unique_lock lock(mutex_);
    // One lesson is always taken, however heavy, so that the reading goes on.
    changed_.wait(lock, [&] { return stopped_ || held_.empty() || weight_ + weight <= heldWeight_; });
    if (stopped_)
        throw ReadingStopped{};
    held_.emplace_back(std::move(lesson), weight);
    weight_ += weight;
    lock.unlock();
    changed_.notify_all();
}

}  // namespace tavrinex
