// quorvel-devserver: the marketplace service on 127.0.0.1 for development,
// demos and end-to-end tests. Ctrl+C or SIGTERM stops it.
#include "dev_server.h"
#include "seed.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <thread>

using namespace quorvel::devserver;

int main(int argc, char **argv) {
    ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "quorvel-devserver: " << parsed.error << "\n\n" << usageText();
        return 2;
    }
    if (parsed.showHelp) {
        std::cout << usageText();
        return 0;
    }

    // Block the stop signals in every thread; one thread waits for them and
    // stops the server, which is safe there (not inside a signal handler).
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    static std::mutex consoleMutex;
    DevServer server(parsed.options);
    server.context().console = [](const std::string &line) {
        std::lock_guard lock(consoleMutex);
        std::cout << line << std::endl;
    };
    if (!server.bind()) {
        std::cerr << "quorvel-devserver: cannot listen on 127.0.0.1:" << parsed.options.port
                  << " (is another server using it?)\n";
        return 1;
    }

    const std::string base = server.context().baseUrl();
    {
        std::lock_guard lock(consoleMutex);
        std::cout << "quorvel-devserver listening on " << base << "\n"
                  << "Sign in: POST " << base << "/api/v1/auth/email-otp {\"email\": \"you@example.com\"}\n"
                  << "         the code is printed here; then POST " << base
                  << "/api/v1/auth/login {\"identifier\", \"otpCode\"}\n"
                  << "         and send the header \"" << ApiRouter::tokenHeader
                  << ": Bearer <tokenValue>\".\n";
        if (parsed.options.fixedOtp)
            std::cout << "Every code is " << *parsed.options.fixedOtp << " (--fixed-otp).\n";
        std::cout << "Seeded members (sign in as them to play the other side):\n";
        for (const auto &email : seedMemberEmails(server.context().store))
            std::cout << "  " << email << "\n";
        std::cout << "Update manifest: " << base << "/downloads/windows-update.json\n";
        if (parsed.options.testControls)
            std::cout << "Test controls: " << base << "/__test/...\n";
        std::cout << "Press Ctrl+C to stop." << std::endl;
    }

    std::thread signalWaiter([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });

    bool served = server.run();
    // run() also returns when the server fails; wake the waiter so it can end.
    pthread_kill(signalWaiter.native_handle(), SIGTERM);
    signalWaiter.join();
    std::cout << "quorvel-devserver stopped." << std::endl;
    return served ? 0 : 1;
}
