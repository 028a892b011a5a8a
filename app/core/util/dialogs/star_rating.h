#pragma once

#include <array>

namespace tavrinex {

enum class StarFill { empty, half, full };

inline constexpr int starCount = 5;

// A score in per cent as a rating of 0 to 5 stars: 30 gives 1.5.
double ratingFromPercentage(double percentage);

// How the five stars show a rating, with half stars: star p (from 1) is full when the rating
// exceeds p - 0.5 and half when it lies above p - 1 and up to p - 0.5. 1.5 shows one full and
// one half star; 1.2 shows the same.
std::array<StarFill, starCount> starFills(double rating);

// The stars the fills show, halves counted: what the screen reader hears.
double starsShown(const std::array<StarFill, starCount>& fills);

// The rating a click gives: the star under it, a half when it falls on the star's left half.
// x is measured from the bar's left edge; each star takes starSize with gap on either side.
double ratingAtClick(double x, int starSize, int gap);

}  // namespace tavrinex
