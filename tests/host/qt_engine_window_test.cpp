/*
 * Creates a QtEngineWindow with one entry-point argument and checks that its root widget is
 * titled, visible and placed at the initial rectangle, and that its application host registered
 * the platform plugins and set up audio and speech services.
 */
#include "common/platform_plugins.h"
#include "qt/qt_engine_window.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex::host;

namespace {

TEST(QtEngineWindow, OpensTitledAtTheScaledPlaceAndIsShownAsTheApplicationStarts)
{
    QtEngineWindow window(EngineProject{{"--x"}});
    ASSERT_TRUE(window.createWindow(kWindowTitle, kInitialWindowRect));
    QWidget* root = window.rootView();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->windowTitle(), "Tavrinex");
    EXPECT_TRUE(root->isVisible());
    // The offscreen platform reports 96 DPI.
    EXPECT_EQ(root->pos(), QPoint(10, 10));
    EXPECT_EQ(root->size(), QSize(1280, 720));
    // Compared with the shared kPlatformPluginOrder list, so a change in that list needs no change
    // here.
    EXPECT_EQ(window.applicationHost()->registeredPlugins(),
              std::vector<std::string>(kPlatformPluginOrder.begin(), kPlatformPluginOrder.end()));
    EXPECT_NE(window.applicationHost()->services().audioPlayers, nullptr);
    EXPECT_NE(window.applicationHost()->services().speech, nullptr);
}

}  // namespace
