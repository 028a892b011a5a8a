/*
 * Tests that QtWindowManager reads and sizes the top-level window that holds the given root view,
 * not the view itself. Also tests that QtPackageInfo's version leaves out a "+" build suffix from
 * the application version.
 */
#include "platform/qt_package_info.h"
#include "platform/qt_window_manager.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

TEST(QtWindowManager, ReadsAndSizesTheTopLevelWindowOfTheRootView)
{
    QWidget window;
    window.setGeometry(10, 10, 1280, 720);
    auto* rootView = new QWidget(&window);
    QtWindowManager manager(*rootView);
    EXPECT_EQ(manager.bounds(), (WindowBounds{10, 10, 1280, 720}));

    manager.setMinimumSize(1280, 720);
    manager.setSize(800, 600);
    EXPECT_EQ(window.minimumSize(), QSize(1280, 720));
    // 800x600 is below the minimum set just before, so the window stays at 1280x720.
    EXPECT_EQ(window.size(), QSize(1280, 720));  // never below the minimum
}

TEST(QtPackageInfo, VersionLeavesOutTheBuildNumber)
{
    // The application version is process-wide state, so it is saved and restored to leave later
    // tests unaffected.
    const QString before = QCoreApplication::applicationVersion();
    for (const auto& [full, version] : {std::pair{"2.0.4+1", "2.0.4"}, std::pair{"1.0.3", "1.0.3"}}) {
        QCoreApplication::setApplicationVersion(full);
        EXPECT_EQ(QtPackageInfo().version(), version);
    }
    QCoreApplication::setApplicationVersion(before);
}

}  // namespace
