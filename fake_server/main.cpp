// The fake server as a program, so the application can be tried without the real server:
//   TAVRINEX_API_KEY=<key> tavrinex_fake_server [port]
// Serves http://127.0.0.1:<port>/api/v2/ until interrupted.
#include "fake_server.h"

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
        std::cout << "Fake server listening on " << server.baseUrl() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
