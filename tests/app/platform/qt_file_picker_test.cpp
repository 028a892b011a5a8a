/*
 * Tests that QtFilePicker opens a non-blocking dialog on the given window, limited to one existing
 * file of the filter, and hands the chosen path, or an empty string when cancelled, to the
 * callback.
 */
#include "platform/qt_file_picker.h"

#include "support/qstring_printer.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// The dialog is found among the window's children, so the picker must parent it to that window;
// only a visible one counts.
QFileDialog* openDialog(const QWidget& window)
{
    for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST(QtFilePicker, OffersOneExistingFileOfTheFilterAndGivesItsPathOrEmptyWhenCancelled)
{
    QTemporaryDir folder;
    QFile package(folder.filePath("package.zip"));
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.close();
    QWidget window;
    window.show();
    QtFilePicker picker(window);
    QStringList answers;

    picker.pickFile("*.zip", [&](const QString& path) { answers << path; });
    QFileDialog* dialog = openDialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"*.zip"});
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(answers.isEmpty());  // the event loop goes on while the learner chooses
    dialog->setDirectory(folder.path());
    dialog->selectFile(package.fileName());
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's Open button does

    picker.pickFile("*.zip", [&](const QString& path) { answers << path; });
    dialog = openDialog(window);
    ASSERT_NE(dialog, nullptr);
    dialog->reject();

    // Answers arrive in call order: the accepted path first, then the empty string from reject.
    EXPECT_EQ(answers, QStringList({package.fileName(), ""}));
}

}  // namespace
}  // namespace tavrinex
