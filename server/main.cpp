// nal-stats: the statistics service the game reports to and reads from.
// Runs until SIGTERM or SIGINT, then finishes the requests in progress,
// commits every acknowledged report and exits with code 0.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "server/service_log.h"
#include "server/service_options.h"
#include "server/stats_service.h"

int main(int argc, char** argv) {
    using namespace nal::stats;
    const CommandLine command_line =
        parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* print = std::get_if<PrintAndExit>(&command_line)) {
        std::fputs(print->text.c_str(), print->code == 0 ? stdout : stderr);
        return print->code;
    }

    // The stop signals go to one thread that waits for them; every other
    // thread (started below) inherits the mask. A peer that hangs up must
    // not end the process.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    try {
        StatsService service(std::get<ServiceOptions>(command_line));
        std::thread stopper([&service, stop_signals] {
            int signal_number = 0;
            sigwait(&stop_signals, &signal_number);
            log_line("nal-stats: signal ", signal_number, ", finishing the requests in progress");
            service.stop();
        });
        service.run();
        // run() returns only after stop(), which only the stopper calls.
        stopper.join();
    } catch (const std::exception& e) {
        log_line("nal-stats: ", e.what());
        return 1;
    }
    return 0;
}
