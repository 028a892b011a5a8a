#pragma once

#include <QString>

#include <optional>

namespace tavrinex::key_acquaintance {

// What F10 does to the keyboard and how to unblock it, in the stored course's language; empty
// for a course without the text, or none.
QString f10HelpText(const std::optional<QString>& courseLanguage);

}  // namespace tavrinex::key_acquaintance
