#pragma once

#include <cstddef>
#include <random>

namespace tavrinex {

// Draws the random message indexes of a lesson, so tests can choose them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn index below size; size must be above zero.
    virtual std::size_t nextIndex(std::size_t size) = 0;
};

class SystemRandomSource final : public RandomSource {
public:
    std::size_t nextIndex(std::size_t size) override
    {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(engine_);
    }

private:
    std::mt19937 engine_{std::random_device{}()};
};

}  // namespace tavrinex
