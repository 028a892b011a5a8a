#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// A file name from text the learner chose (their name and an extension such as ".pdf"): one path
// component that every file system takes. Separators, ":", the other characters Windows refuses
// and control characters become "_"; a Windows device name gets "_" in front; the part before
// the extension is cut so that the whole stays within a length every file system takes, and
// loses its trailing dots and blanks; the extension is kept.
QString safeFileName(const QString& name);

// The path in folder for fileName that no file holds yet: the name itself, else
// "<stem> (1)<extension>", "(2)", ...; none when fileName would leave the folder.
std::optional<QString> unusedFilePath(const QString& folder, const QString& fileName);

}  // namespace tavrinex
