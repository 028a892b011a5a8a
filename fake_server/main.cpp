// The fake server as a program, so the application can be tried without the real server:
//   TAVRINEX_API_KEY=<key> tavrinex_fake_server [port]
// Serves http://127.0.0.1:<port>/api/v2/ until interrupted, with the sample course that the
// build puts next to the program (TAVRINEX_SAMPLE_COURSE_DIR names another folder).
#include "fake_server.h"
#include "sample_course_routes.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include <pthread.h>

int main(int argc, char** argv)
{
    const char* apiKey = std::getenv("TAVRINEX_API_KEY");
    if (!apiKey || !*apiKey) {
        std::cerr << "Set TAVRINEX_API_KEY to the key the application sends.\n";
        return 2;
    }
    const int port = argc > 1 ? std::atoi(argv[1]) : 0;

    // Interrupts are taken by sigwait below, not by the server's threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        tavrinex::fake::FakeServer server(apiKey, port);
        std::cout << "Fake server listening on " << server.baseUrl() << " with the sample course in "
                  << tavrinex::fake::sampleCourseFolder() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
