/*
 * Starts the backend from the command line and keeps it up until SIGINT or SIGTERM arrives. The
 * options are parsed first; then the configuration is read, the service is built and the HTTP
 * server is put on top of it. A signal ends the wait by an ordinary return, so the exit code is
 * success, while a bad command line gives 2 and an exception gives the failure code.
 */
#include "backend/Service.h"
#include "backend/core/Text.h"
#include "backend/wire/HttpServer.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

namespace {

constexpr auto kUsage = "usage: vorlex-backend --environment FILE --data-dir DIR [--clock-offset SECONDS]";
constexpr int kUsageError = 2;

struct Options {
    std::filesystem::path environment;
    std::filesystem::path dataDirectory;
    std::chrono::seconds clockOffset{0};
};

std::optional<Options> ParseOptions(std::span<char*> arguments)
{
    Options options;
    // Options are read as pairs of name and value. A name without a value, such as a last
    // "--data-dir", stays behind as a single argument and fails the check after the loop.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        const std::string_view value = arguments[1];
        if (name == "--environment")
            options.environment = value;
        else if (name == "--data-dir")
            options.dataDirectory = value;
        else if (const auto seconds = Backend::ParseNumber(value); seconds && name == "--clock-offset")
            options.clockOffset = std::chrono::seconds(*seconds);
        else
            return std::nullopt;
    }
    if (!arguments.empty() || options.environment.empty() || options.dataDirectory.empty())
        return std::nullopt;
    return options;
}

void ServeUntilTerminated(const Options& options)
{
    // Blocked before any thread starts, so that only `sigwait` below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    auto config = Backend::Config::FromEnvironmentFile(options.environment);
    config.dataDirectory = options.dataDirectory;
    // The clock refers to the options and does not copy them; they belong to main and outlive the
    // service.
    Backend::Service service(config, [&] { return Backend::SystemTime() + options.clockOffset; });
    const Backend::HttpServer server(service, config.port);
    std::cout << "vorlex-backend: listening on port " << config.port << std::endl;

    int received = 0;
    // On return the locals go in reverse order, so the server is destroyed before the service that
    // it uses.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = ParseOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << kUsage << '\n';
        return kUsageError;
    }
    try {
        ServeUntilTerminated(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // In one piece, so that whoever watches the log for the first line never reads half of it.
        std::cerr << "vorlex-backend: " + std::string(error.what()) + '\n';
        return EXIT_FAILURE;
    }
}
