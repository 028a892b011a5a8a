// Starts a program on the current X display and reports the time from just before its exec to
// the X server's MapNotify of its first top-level window with the given title, to the first
// drawing into that window after it was mapped (its first painted frame), and its resident
// memory a given time after that; then ends it.
//
//   first_window_timer [--title TITLE] [--rss-after SECONDS] -- PROGRAM [ARGUMENTS...]
//
// Prints one line: "window_ms=<milliseconds> painted_ms=<milliseconds> rss_kb=<kilobytes>". The
// events are read from the server's queue as they arrive (no polling interval), so the times are
// as precise as the wake-up of this process, well under a millisecond on an idle machine.
// Without a window manager (Xvfb) the map request is carried out at once, so MapNotify is when
// the window appears. The paint is the DAMAGE extension's first report on the window: every
// top-level window is watched from its creation, before it can be mapped or drawn into, and a
// window mapped without a background (as Qt maps its windows) reports nothing until the program
// draws.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWindowDeadline = std::chrono::seconds(60);

struct Options {
    std::string title;
    double rssAfterSeconds = 0;
    std::vector<char*> command;  // null-terminated for execvp
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "first_window_timer: %s\n", message.c_str());
    std::exit(2);
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    int index = 1;
    for (; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--")
            break;
        if (index + 1 >= argc)
            fail("missing value after " + argument);
        if (argument == "--title")
            options.title = argv[++index];
        else if (argument == "--rss-after")
            options.rssAfterSeconds = std::atof(argv[++index]);
        else
            fail("unknown option " + argument);
    }
    for (++index; index < argc; ++index)
        options.command.push_back(argv[index]);
    if (options.command.empty())
        fail("no program given");
    options.command.push_back(nullptr);
    return options;
}

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options = parseOptions(argc, argv);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot open the X display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has the selection before the program starts.
    if (xcb_generic_error_t* error =
            xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        fail("cannot watch the root window");
    }

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the X server has no DAMAGE extension");
    // The extension answers only a client that has told it its version.
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));

    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        execvp(options.command[0], options.command.data());
        std::perror("exec");
        _exit(127);
    }

    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> painted;
    xcb_window_t window = XCB_WINDOW_NONE;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!painted) {
        if (Clock::now() - started > kWindowDeadline) {
            endProgram(pid);
            fail(mapped ? "no paint within the deadline" : "no window within the deadline");
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            fail("the program ended before its window was painted");
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point received = Clock::now();
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == root) {
                    xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection);
                }
            } else if (type == XCB_MAP_NOTIFY && !mapped) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == root
                    && (options.title.empty() || textProperty(connection, map->window, netWmName) == options.title
                        || textProperty(connection, map->window, XCB_ATOM_WM_NAME) == options.title)) {
                    mapped = received;
                    window = map->window;
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped) {
                if (reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == window)
                    painted = received;
            }
            std::free(event);
            if (painted)
                break;
        }
        if (xcb_connection_has_error(connection))
            fail("the X connection broke");
        if (!painted)
            poll(&watched, 1, 100);
    }

    std::this_thread::sleep_for(std::chrono::duration<double>(options.rssAfterSeconds));
    const long rss = residentKilobytes(pid);
    endProgram(pid);
    xcb_disconnect(connection);

    const auto milliseconds = [&](Clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - started).count();
    };
    std::printf("window_ms=%.1f painted_ms=%.1f rss_kb=%ld\n", milliseconds(*mapped), milliseconds(*painted), rss);
    return rss < 0 ? 2 : 0;
}
