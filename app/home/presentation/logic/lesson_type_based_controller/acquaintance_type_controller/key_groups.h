#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The key groups key acquaintance lets a learner explore. The course language is the stored
// code ("HI", "EN_MR", "DE", ...), nothing when none is stored.
namespace tavrinex::key_acquaintance {

// Open exploration: every key is named, nothing completes it, a double Enter ends the lesson.
inline constexpr QLatin1StringView allKeysGroup{"All the keys on the keyboard"};

// Where the learner said the keyboard has its Delete and backslash keys (rows 1 to 6).
struct DubiousKeyRows {
    std::optional<std::int64_t> deleteRow;
    std::optional<std::int64_t> backslashRow;
};

// The keys that complete the group named exactly groupName in the course, each once: the
// layout's list, with Delete and backslash joining the row the learner put them in. Nothing for
// a name that is no group.
std::optional<QStringList> acceptedKeys(const QString& groupName, const std::optional<QString>& courseLanguage,
                                        DubiousKeyRows rows);

}  // namespace tavrinex::key_acquaintance
