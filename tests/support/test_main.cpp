// Shared main of the test programs: a headless Qt application around GoogleTest.
#include <QApplication>

#include <gmock/gmock.h>

// Leaks inside system libraries that are not ours to fix (read by LeakSanitizer when present).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libQt6Core\nleak:libQt6Gui\nleak:libQt6DBus\n"
           "leak:libespeak-ng\nleak:libSDL2\nleak:libX11\nleak:libxcb\nleak:libglib\n";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
