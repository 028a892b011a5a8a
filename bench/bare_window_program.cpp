// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a window
// of the program's title and size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavrinex"));
    window.move(10, 10);
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
