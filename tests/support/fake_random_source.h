#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"

#include <deque>

namespace tavrinex::testing {

// Gives the indexes the test queued, each wrapped into the asked range; 0 once they run out.
class FakeRandomSource final : public RandomSource {
public:
    void queue(std::initializer_list<std::size_t> indexes) { indexes_.insert(indexes_.end(), indexes); }

    std::size_t nextIndex(std::size_t size) override
    {
        ++draws_;
        if (indexes_.empty())
            return 0;
        const auto index = indexes_.front();
        indexes_.pop_front();
        return index % size;
    }
    int draws() const { return draws_; }

private:
    std::deque<std::size_t> indexes_;
    int draws_ = 0;
};

}  // namespace tavrinex::testing
