#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace tavrinex {

// Enough threads to keep a reader's caller fed, leaving cores to the caller and to the window.
std::size_t lessonReadingThreads();

// Reads lessons (or what is made of each), each by its index through `read`, which gives none past
// the last, on threads of their own while the caller takes them in order: reading overlaps with
// what the caller does with them, and several lessons are read side by side. It holds about
// `heldWeight` of read lessons ahead of the caller (each weighing `weightOf`), besides one per
// thread, so a course of any size takes bounded memory.
template <typename Lesson>
class LessonReadAhead {
public:
    LessonReadAhead(std::function<std::optional<Lesson>(std::size_t)> read, std::size_t heldWeight,
                    std::function<std::size_t(const Lesson&)> weightOf, std::size_t threads = lessonReadingThreads())
        : read_(std::move(read)),
          heldWeight_(heldWeight),
          weightOf_(std::move(weightOf)),
          threads_(std::max<std::size_t>(threads, 1))
    {
        for (std::size_t i = 0; i < threads_; ++i)
            readers_.emplace_back([this] { readLessons(); });
    }

    // Stops the reading and waits for its threads.
    ~LessonReadAhead()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
        for (std::thread& reader : readers_)
            reader.join();
    }

    LessonReadAhead(const LessonReadAhead&) = delete;
    LessonReadAhead& operator=(const LessonReadAhead&) = delete;

    // The next lesson, or none after the last; throws what reading it threw.
    std::optional<Lesson> next()
    {
        std::unique_lock lock(mutex_);
        if (nextToTake_ >= end_)
            return std::nullopt;
        changed_.wait(lock, [&] { return done_.contains(nextToTake_) || nextToTake_ >= end_; });
        if (nextToTake_ >= end_)
            return std::nullopt;
        Read taken = std::move(done_.extract(nextToTake_++).mapped());
        weight_ -= taken.weight;
        lock.unlock();
        changed_.notify_all();
        if (taken.failure)
            std::rethrow_exception(taken.failure);
        return std::move(taken.lesson);
    }

    // Hands back a lesson the caller is done with: a reading thread frees it, so the caller's own
    // thread spends no time on it.
    void release(Lesson&& lesson)
    {
        {
            const std::lock_guard lock(mutex_);
            released_.push_back(std::move(lesson));
        }
        changed_.notify_all();
    }

private:
    struct Read {
        std::optional<Lesson> lesson;
        std::size_t weight = 0;
        std::exception_ptr failure;
    };

    void readLessons()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            // The next lesson for each thread past the caller's is always read, however much is
            // held, so the caller does not wait for the reading to start again after each lesson.
            changed_.wait(lock, [&] {
                return stopped_ || nextToRead_ >= end_ || weight_ < heldWeight_ ||
                       nextToRead_ < nextToTake_ + threads_ || !released_.empty();
            });
            if (!released_.empty()) {
                std::vector<Lesson> freed = std::move(released_);
                released_.clear();
                lock.unlock();
                continue;
            }
            if (stopped_ || nextToRead_ >= end_)
                return;
            const std::size_t index = nextToRead_++;
            lock.unlock();

            Read lesson;
            try {
                lesson.lesson = read_(index);
                if (lesson.lesson)
                    lesson.weight = weightOf_(*lesson.lesson);
            } catch (...) {
                lesson.failure = std::current_exception();
            }

            lock.lock();
            // No lesson after a failed one is read: the caller stops there.
            if (lesson.failure)
                end_ = std::min(end_, index + 1);
            if (lesson.lesson || lesson.failure) {
                weight_ += lesson.weight;
                done_.emplace(index, std::move(lesson));
            } else {
                end_ = std::min(end_, index);
            }
            lock.unlock();
            changed_.notify_all();
        }
    }

    const std::function<std::optional<Lesson>(std::size_t)> read_;
    const std::size_t heldWeight_;
    const std::function<std::size_t(const Lesson&)> weightOf_;
    const std::size_t threads_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::size_t, Read> done_;  // by index, not yet taken
    std::vector<Lesson> released_;      // taken and done with, to be freed
    std::size_t weight_ = 0;            // of those read
    std::size_t nextToRead_ = 0;
    std::size_t nextToTake_ = 0;
    // After the last lesson, or after the first that failed.
    std::size_t end_ = std::numeric_limits<std::size_t>::max();
    bool stopped_ = false;
    std::vector<std::thread> readers_;
};

}  // namespace tavrinex
