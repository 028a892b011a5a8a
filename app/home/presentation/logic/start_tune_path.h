#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// The folder of the start tune inside the extracted content of a course, ending with a
// backslash: <support>\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\hindi\sound_configurations\audios\.
// None for a course code the content does not know.
std::optional<QString> startTuneFolder(const QString& applicationSupport, const QString& courseLanguage);

}  // namespace tavrinex
