#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tavrinex {

// Reads a recording of the course content whole: a content folder path and a file name. Throws
// AppError when the file is missing or unreadable.
using ContentFileReader = std::function<QByteArray(const QString& folder, const QString& fileName)>;

// The reader over the installed course content.
ContentFileReader courseContentReader();

}  // namespace tavrinex
