#include "platform/qt_file_picker.h"

#include <QFileDialog>

namespace tavrinex {

void QtFilePicker::pickFile(const QString& nameFilter, Completion completion)
{
    // Opened without a nested event loop, so timers and workers go on while the learner chooses.
    auto* dialog = new QFileDialog(parent_.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(nameFilter);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, completion = std::move(completion)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        completion(result == QDialog::Accepted && !chosen.isEmpty() ? chosen.first() : QString());
    });
    dialog->open();
}

}  // namespace tavrinex
