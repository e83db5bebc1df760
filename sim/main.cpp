// lanzetong-sim: the platform simulator as a program, for trying the client by hand.

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"

namespace {

// Unprivileged by default: the platform's own ports (82, 83, ...) need root.
constexpr int kDefaultPortOffset = 20000;

struct Arguments {
    int portOffset = kDefaultPortOffset;
    bool demo = false;
    bool printEnv = false;
    // How a send-SMS project's submitted text fares: after how many seconds its result
    // comes, and whether the vendor's send fails.
    int sendResultSeconds = 8;
    bool sendsFail = false;
    // Methods accepted but never answered, to try the client against a server that hangs.
    std::vector<std::string> hungMethods;
    // Methods answered only after a delay, to try the client against a slow server.
    std::vector<std::pair<std::string, std::chrono::seconds>> slowMethods;
    // How many projects the catalogue lists; the usual catalogue without it.
    std::optional<int> projects;
    // Every port speaks HTTPS with this certificate and key.
    std::optional<lz::sim::TlsFiles> tls;
};

void PrintUsage(std::ostream& out) {
    out << "usage: lanzetong-sim [--port-offset N] [--demo] [--send-result-delay S] [--send-fails] [--hang "
           "METHOD]...\n"
           "                     [--slow METHOD:SECONDS]... [--projects N] [--tls CERT KEY] [--print-env]\n"
           "  --port-offset N  listen on each platform port + N (default "
        << kDefaultPortOffset
        << ")\n"
           "  --demo           load the demo accounts demo01 and shop01\n"
           "  --send-result-delay S  a submitted text's result comes S seconds later (default 8)\n"
           "  --send-fails     submitted texts fail instead of being sent\n"
           "  --hang METHOD    accept requests of METHOD (sign, dezoz.txt, ...) and never answer them\n"
           "  --slow METHOD:SECONDS  answer requests of METHOD only SECONDS (0 to 86400) after they came\n"
           "  --projects N     the catalogue lists N projects (1 to 1000000) instead of 2100\n"
           "  --tls CERT KEY   speak HTTPS on every port, with the certificate CERT (PEM, chain after it)\n"
           "                   and its private key KEY (PEM)\n"
           "  --print-env      print the client's environment as export lines and exit (over https\n"
           "                   with --tls; add LANZETONG_CA_FILE for a CA of your own)\n";
}

// One offset shifts the port of each role, so it is refused as soon as one of them would leave the
// valid range. With 65453, port 82 becomes 65535 and passes but 83 becomes 65536, so the result is
// empty.
std::optional<int> ParseOffset(std::string_view text) {
    try {
        size_t used = 0;
        int value = std::stoi(std::string(text), &used);
        // stoi stops at the first character that does not belong to the number: for "12x" it gives
        // 12 with used at 2, not 3, so the text is refused.
        if (used != text.size()) return std::nullopt;
        for (lz::sim::Role role : lz::sim::kAllRoles) {
            int port = lz::sim::DefaultPort(role) + value;
            if (port < 1 || port > 65535) return std::nullopt;
        }
        return value;
    } catch (const std::exception&) {
        // stoi throws for a text without a leading number, the empty one included, and for a
        // number too large for int; both count as a bad value.
        return std::nullopt;
    }
}

std::optional<int> ParseSeconds(std::string_view text) {
    try {
        size_t used = 0;
        int value = std::stoi(std::string(text), &used);
        if (used != text.size() || value < 0 || value > 86400) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// "METHOD:SECONDS"; the method is what comes before the last colon.
std::optional<std::pair<std::string, std::chrono::seconds>> ParseSlow(std::string_view text) {
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::optional<int> seconds = ParseSeconds(text.substr(colon + 1));
    if (!seconds) return std::nullopt;
    return std::pair{std::string(text.substr(0, colon)), std::chrono::seconds(*seconds)};
}

std::optional<int> ParseCount(std::string_view text) {
    try {
        size_t used = 0;
        int value = std::stoi(std::string(text), &used);
        if (used != text.size() || value < 1 || value > 1000000) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--demo") {
            arguments.demo = true;
        } else if (arg == "--send-fails") {
            arguments.sendsFail = true;
        } else if (arg == "--send-result-delay" && i + 1 < argc) {
            std::optional<int> seconds = ParseSeconds(argv[++i]);
            if (!seconds) {
                std::cerr << "lanzetong-sim: --send-result-delay takes whole seconds from 0 to 86400\n";
                return std::nullopt;
            }
            arguments.sendResultSeconds = *seconds;
        } else if (arg == "--hang" && i + 1 < argc) {
            arguments.hungMethods.emplace_back(argv[++i]);
        } else if (arg == "--slow" && i + 1 < argc) {
            std::optional<std::pair<std::string, std::chrono::seconds>> slow = ParseSlow(argv[++i]);
            if (!slow) {
                std::cerr << "lanzetong-sim: --slow takes a method and whole seconds from 0 to 86400, "
                             "as yh_qh:20\n";
                return std::nullopt;
            }
            arguments.slowMethods.push_back(*slow);
        } else if (arg == "--projects" && i + 1 < argc) {
            std::optional<int> count = ParseCount(argv[++i]);
            if (!count) {
                std::cerr << "lanzetong-sim: --projects takes a whole number from 1 to 1000000\n";
                return std::nullopt;
            }
            arguments.projects = *count;
        } else if (arg == "--tls" && i + 2 < argc) {
            arguments.tls = lz::sim::TlsFiles{argv[i + 1], argv[i + 2]};
            i += 2;
        } else if (arg == "--print-env") {
            arguments.printEnv = true;
        } else if (arg == "--port-offset" && i + 1 < argc) {
            std::optional<int> offset = ParseOffset(argv[++i]);
            if (!offset) {
                std::cerr << "lanzetong-sim: --port-offset puts a port outside 1..65535\n";
                return std::nullopt;
            }
            arguments.portOffset = *offset;
        } else {
            return std::nullopt;
        }
    }
    return arguments;
}

void PrintEnvironment(const std::function<int(lz::sim::Role)>& portOf, bool tls) {
    for (const auto& [name, value] : lz::sim::ClientEnvironment(portOf, tls)) {
        std::cout << "export " << name << "=" << value << "\n";
    }
}

std::string Clock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct; localtime would share one buffer between the
    // serving threads that call Clock.
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        PrintUsage(std::cerr);
        return 2;
    }
    if (arguments->printEnv) {
        int offset = arguments->portOffset;
        PrintEnvironment([offset](lz::sim::Role role) { return lz::sim::DefaultPort(role) + offset; },
                         arguments->tls.has_value());
        return 0;
    }

    // Block the stop signals before any server thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::mutex printMutex;
    lz::sim::SimOptions options;
    options.demoData = arguments->demo;
    options.portOffset = arguments->portOffset;
    options.tls = arguments->tls;
    // Only the masked path is printed: the log on screen must not show passwords.
    options.onRequest = [&printMutex](const lz::sim::LoggedRequest& request) {
        std::lock_guard lock(printMutex);
        std::cout << Clock() << " " << lz::sim::RoleName(request.role) << ":" << request.port << " "
                  << request.MaskedPath() << std::endl;
    };

    try {
        lz::sim::Simulator simulator(options);
        simulator.WithState([&arguments](lz::sim::SimState& state) {
            state.numbers.sendResultDelay = std::chrono::seconds(arguments->sendResultSeconds);
            state.numbers.sendsSucceed = !arguments->sendsFail;
            if (arguments->projects) state.projects = lz::sim::BuildProjectCatalogue(*arguments->projects);
        });
        for (const std::string& method : arguments->hungMethods) simulator.SetHang(method, true);
        for (const auto& [method, delay] : arguments->slowMethods) simulator.SetSlow(method, delay);
        {
            std::lock_guard lock(printMutex);
            std::cout << "lanzetong-sim listening:\n";
            for (lz::sim::Role role : lz::sim::kAllRoles) {
                std::cout << "  " << lz::sim::RoleName(role) << (options.tls ? "\thttps://" : "\thttp://")
                          << lz::sim::LoopbackAddress(simulator.Port(role)) << "\n";
            }
            if (arguments->demo) std::cout << "demo accounts: demo01 (normal), shop01 (merchant)\n";
            std::cout << "client environment:\n";
            PrintEnvironment([&simulator](lz::sim::Role role) { return simulator.Port(role); },
                             options.tls.has_value());
            std::cout << "stop with Ctrl+C" << std::endl;
        }
        int signal = 0;
        sigwait(&stopSignals, &signal);
        std::cout << "stopping" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "lanzetong-sim: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
