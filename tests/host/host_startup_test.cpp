/*
 * Drives runHost through a recording HostPlatform and HostWindow that append every call to one
 * shared Calls list, so each test checks both the exit code and the exact order of start-up and
 * shutdown steps. The platform's public flags choose the console, debugger, window-creation and
 * storage outcomes; the window records the title and rectangle it is created with and its own
 * destruction. A last test checks the order in which registerPlatformPlugins registers plugins.
 */
#include "common/host_startup.h"
#include "common/platform_plugins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrinex::host;

namespace {

using Calls = std::vector<std::string>;

class RecordingWindow final : public HostWindow {
public:
    RecordingWindow(Calls& calls, bool succeeds, bool storageFails)
        : calls_(calls), succeeds_(succeeds), storageFails_(storageFails)
    {
    }
    // Recording destruction shows when runHost releases the window: last of all in every run,
    // after COM is shut down when the loop ran.
    ~RecordingWindow() override { calls_.push_back("window destroyed"); }
    bool createWindow(const std::string& title, const WindowRect& rect) override
    {
        // Formats as "create Tavrinex 10,10 1280x720", the exact text the expected call lists
        // compare against.
        calls_.push_back("create " + title + " " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                         std::to_string(rect.width) + "x" + std::to_string(rect.height));
        return succeeds_;
    }
    void setQuitWhenClosed(bool quit) override { calls_.push_back(quit ? "quit when closed" : "stay"); }
    bool storageFailed() const override { return storageFails_; }

private:
    // Refers to the platform's list, so the platform must outlive every window it makes, as it
    // does in each test here.
    Calls& calls_;
    bool succeeds_;
    bool storageFails_;
};

class RecordingPlatform final : public HostPlatform {
public:
    // The defaults describe a normal start: a parent console to attach to, no debugger, a window
    // that is created and storage that works.
    bool parentConsole = true;
    bool debugger = false;
    bool windowSucceeds = true;
    bool storageFails = false;
    std::vector<std::string> arguments;
    EngineProject project;
    Calls calls;

    bool attachParentConsole() override { calls.push_back("attach console"); return parentConsole; }
    bool debuggerPresent() override { calls.push_back("debugger?"); return debugger; }
    void openDebugConsole() override { calls.push_back("open console"); }
    void initializeCom() override { calls.push_back("COM init"); }
    void uninitializeCom() override { calls.push_back("COM uninit"); }
    std::vector<std::string> readCommandLineArguments() override { calls.push_back("arguments"); return arguments; }
    std::unique_ptr<HostWindow> makeEngineWindow(const EngineProject& given) override
    {
        // Kept so a test can check which arguments runHost put into the project.
        project = given;
        calls.push_back("window object");
        return std::make_unique<RecordingWindow>(calls, windowSucceeds, storageFails);
    }
    void runMessageLoop() override { calls.push_back("message loop"); }
};

TEST(HostStartup, RunsTheStepsInOrderAndEndsWithZero)
{
    RecordingPlatform platform;
    platform.arguments = {"--a", ""};
    EXPECT_EQ(runHost(platform), 0);
    // No debugger query appears, which shows the debugger is asked about only when attaching to a
    // parent console fails.
    const Calls expected{"attach console", "COM init", "arguments", "window object",
                         "create Tavrinex 10,10 1280x720", "quit when closed", "message loop",
                         "COM uninit", "window destroyed"};
    EXPECT_EQ(platform.calls, expected);
    // The arguments, the empty one included, reach the project unchanged and in order.
    EXPECT_EQ(platform.project.entryPointArguments, platform.arguments);
}

TEST(HostStartup, FailedWindowEndsWithOneWithoutLoopOrComShutdown)
{
    RecordingPlatform platform;
    platform.windowSucceeds = false;
    EXPECT_EQ(runHost(platform), 1);
    // When creation fails runHost returns 1 at once: no quit-when-closed, no message loop and no
    // COM shutdown, yet the window is still destroyed.
    const Calls expected{"attach console", "COM init", "arguments", "window object",
                         "create Tavrinex 10,10 1280x720", "window destroyed"};
    EXPECT_EQ(platform.calls, expected);
}

TEST(HostStartup, StorageFailureEndsWithItsOwnCodeAfterTheUsualShutdown)
{
    RecordingPlatform platform;
    platform.storageFails = true;
    // A storage failure does not shorten the run: the call list is the same as a normal start and
    // only the exit code differs.
    EXPECT_EQ(runHost(platform), kExitStorageNotWritable);
    const Calls expected{"attach console", "COM init", "arguments", "window object",
                         "create Tavrinex 10,10 1280x720", "quit when closed", "message loop",
                         "COM uninit", "window destroyed"};
    EXPECT_EQ(platform.calls, expected);
}

TEST(HostStartup, OpensAConsoleOnlyWithoutParentAndUnderADebugger)
{
    const struct {
        bool parent;
        bool debugger;
        bool opens;
    } cases[] = {{true, true, false}, {true, false, false}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        RecordingPlatform platform;
        platform.parentConsole = c.parent;
        platform.debugger = c.debugger;
        runHost(platform);
        // The entry is searched for anywhere in the list, so only its presence is checked, not its
        // position.
        const bool opened = std::find(platform.calls.begin(), platform.calls.end(), "open console") != platform.calls.end();
        EXPECT_EQ(opened, c.opens) << c.parent << c.debugger;
    }
}

TEST(PlatformPlugins, RegisteredInTheHostsOrder)
{
    // Collects the names in the order registerPlatformPlugins passes them.
    struct Recorder final : PluginRegistrar {
        std::vector<std::string> names;
        void registerPlugin(std::string_view name) override { names.emplace_back(name); }
    } recorder;
    registerPlatformPlugins(recorder);
    // Nine plugins, in the exact order given.
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"audio_player", "push_messaging_core", "text_to_speech",
                                                        "permissions", "device_identifier", "screen_information",
                                                        "sqlite_native", "url_launcher", "window_manager"}));
}

}  // namespace
