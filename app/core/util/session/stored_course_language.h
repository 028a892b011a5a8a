#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace tavrinex {

// Reads the course language the preferences keep. Home implements it over its preferences and
// installs it at start; reading is safe from any thread.
class StoredCourseLanguage {
public:
    virtual ~StoredCourseLanguage() = default;

    // The course code as stored (upper case); none before a course was ever chosen.
    virtual std::optional<QString> read() const = 0;

    // Replaces the installed reader (nullptr removes it). Install before other threads start.
    static void install(std::unique_ptr<StoredCourseLanguage> reader);
};

// The stored course language through the installed reader; throws AppError before one is
// installed.
std::optional<QString> readStoredCourseLanguage();

}  // namespace tavrinex
