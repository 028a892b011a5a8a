/*
 * Checks how the Qt host reacts when its support folder cannot hold data. Each case prepares a
 * temporary support folder, points TAVRINEX_SUPPORT_DIR and the installed preferences store at it,
 * opens a QtEngineWindow, then checks storageFailed, the notice's focused text and Okay button,
 * and that the folder is unchanged. A second test runs storage_failure_net_program in its own
 * process and reads the count it prints, so an exception escaping the event loop cannot end this
 * test process.
 */
#include "common/platform_plugins.h"
#include "platform/qsettings_preferences_store.h"
#include "qt/qt_engine_window.h"
#include "host_notice.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::host;
using namespace tavrinex::testing;

namespace {

// What the support folder holds, to show that nothing in it changed.
QStringList contentsOf(const QString& path)
{
    QFile file(path);
    // A readable file yields its text as the only entry; otherwise the folder's names, hidden ones
    // included, sorted by name so two listings compare equal; a missing path yields an empty list.
    if (file.open(QIODevice::ReadOnly))
        return {QString::fromUtf8(file.readAll())};
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

TEST(HostStorage, DataThatCannotBeStoredEndsInTheNoticeAndLeavesTheFolderAsItWas)
{
    // The three cases: no support folder yet, a support path that is a file holding "kept", and a
    // preferences.ini that is a folder and so cannot be written as a file.
    const struct {
        const char* name;
        void (*prepare)(const QString& support);
        bool fails;
    } cases[] = {
        {"writable folder starts the application", [](const QString&) {}, false},
        {"support folder is a file",
         [](const QString& support) {
             QFile file(support);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("kept");
         },
         true},
        {"preferences file cannot be written",
         [](const QString& support) { ASSERT_TRUE(QDir().mkpath(support + "/preferences.ini")); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work;
        const QString support = work.filePath("support");
        c.prepare(support);
        // Taken after the case is prepared, so the later comparison shows the host added, removed
        // or changed nothing.
        const QStringList before = contentsOf(support);
        qputenv("TAVRINEX_SUPPORT_DIR", support.toUtf8());
        // The process keeps the preferences file it opened first; this case's is the one to use.
        QSettingsPreferencesStore preferences(support + "/preferences.ini");
        // Uninstalled at the end of each iteration, before preferences, a local, is destroyed.
        installPreferencesStore(&preferences);
        {
            QtEngineWindow window(EngineProject{});
            ASSERT_TRUE(window.createWindow(kWindowTitle, kInitialWindowRect));
            QWidget* root = window.rootView();
            // Visibility is awaited through the event loop rather than assumed right after
            // createWindow.
            ASSERT_TRUE(waitUntil([root] { return root->isVisible(); }));
            // Activating the window gives a widget the keyboard focus, which the focus checks
            // below read.
            QApplication::setActiveWindow(root);
            EXPECT_EQ(window.storageFailed(), c.fails);
            if (c.fails) {
                // The notice must be focused editable text whose name is the message built for
                // this support path.
                EXPECT_EQ(focusedElement(),
                          (AccessibleElement{QAccessible::EditableText, storageFailureMessage(support), true}));
                // Tab moves the focus from the message to the Okay button, and Return presses it,
                // which hides the root window.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(focusedElement().name, "Okay");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                EXPECT_FALSE(root->isVisible());
                EXPECT_EQ(contentsOf(support), before);
            } else {
                // On a working folder the focus lands on an element named "Tavrin" instead of the
                // notice.
                EXPECT_EQ(focusedElement().name, "Tavrin");
            }
        }
        installPreferencesStore(nullptr);
        qunsetenv("TAVRINEX_SUPPORT_DIR");
    }
}

TEST(HostStorage, FailuresThrownFromTheEventLoopReachTheListenerInsteadOfEndingTheProcess)
{
    QProcess program;
    // The helper is looked for beside this test's own executable.
    program.start(QCoreApplication::applicationDirPath() + "/storage_failure_net_program", {});
    ASSERT_TRUE(program.waitForFinished(60'000)) << "the program did not end";
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    // Each failure prints the helper's standard error to explain why it failed.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    // "reports 2" means both the timer's and the queued call's exceptions reached the listener.
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), "reports 2") << errors.toStdString();
}

}  // namespace
