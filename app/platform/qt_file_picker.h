#pragma once

#include "platform/file_picker.h"

class QWidget;

namespace tavrinex {

// The system's own open-file dialog where the platform has one (Qt's otherwise), modal over the
// window of `parent`.
class QtFilePicker final : public FilePicker {
public:
    explicit QtFilePicker(QWidget& parent) : parent_(parent) {}

    void pickFile(const QString& nameFilter, Completion completion) override;

private:
    QWidget& parent_;
};

}  // namespace tavrinex
