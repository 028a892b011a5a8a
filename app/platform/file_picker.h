#pragma once

#include <QString>

#include <functional>

namespace tavrinex {

// Lets the user choose one existing file.
class FilePicker {
public:
    using Completion = std::function<void(const QString& path)>;

    virtual ~FilePicker() = default;

    // Offers the files whose names match `nameFilter` ("*.zip"); the completion gets the chosen
    // file's path, or "" when the user cancels. It runs once, on the UI thread, after the call.
    virtual void pickFile(const QString& nameFilter, Completion completion) = 0;
};

}  // namespace tavrinex
