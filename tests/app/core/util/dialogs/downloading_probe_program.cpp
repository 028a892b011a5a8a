// Shows the downloading dialog at 0.125 over a page, in a window titled "Tavrinex", for the
// screen reader's view of it (screen_reader_view_test.sh).
#include "core/util/dialogs/downloading_dialog.h"
#include "platform/stack_navigator.h"

#include <QApplication>
#include <QLabel>

using namespace tavrinex;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget root;
    root.setWindowTitle(QStringLiteral("Tavrinex"));
    root.resize(800, 600);
    StackNavigator navigator(root);
    Keyboard keyboard;  // the progress form hears no keys
    navigator.push(Route::page(QString(), [] { return std::make_unique<QLabel>(QStringLiteral("Lesson list")); }));
    root.show();
    navigator.push(DownloadingDialog::route(
        {.message = QStringLiteral("Downloading Data"), .progressValue = 0.125}, navigator, keyboard));
    return application.exec();
}
