#pragma once

#include "platform/file_picker.h"

#include <QStringList>

#include <utility>

namespace tavrinex::testing {

// Stands for the learner at the open-file dialog: records each request; the test chooses a
// file or cancels.
class FakeFilePicker final : public FilePicker {
public:
    void pickFile(const QString& nameFilter, Completion completion) override
    {
        nameFilters_ << nameFilter;
        completion_ = std::move(completion);
    }

    bool isOpen() const { return bool(completion_); }
    // The name filters of every request so far.
    const QStringList& nameFilters() const { return nameFilters_; }

    void choose(const QString& path) { answer(path); }
    void cancel() { answer(QString()); }

private:
    void answer(const QString& path)
    {
        auto completion = std::exchange(completion_, {});
        if (completion)
            completion(path);
    }

    QStringList nameFilters_;
    Completion completion_;
};

}  // namespace tavrinex::testing
