// What one service call costs against a bare libcurl call of the same URL on loopback:
// a new easy handle per call (init, perform, cleanup), as a program with no client
// around it would do. Rounds are interleaved call by call, so every side sees the same
// machine load; medians of each side. Measured from the window thread (inside a running
// application, where the call waits in a local loop) and from a worker thread.
// Target for a read, which keeps its connection: at most 1.2 times the bare call. A call
// that changes something opens a connection of its own, like the bare call; its figure is
// printed beside.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/ServiceCallBench [rounds]
#include <curl/curl.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BenchWindow.h"
#include "service/AccountState.h"
#include "service/Call.h"
#include "sim/Simulator.h"
#include "support/SimClient.h"
#include "ui/AsyncTask.h"

namespace {

using lz::bench::kPassword;
using lz::bench::kUser;

using Clock = std::chrono::steady_clock;

// The balance: a short reply, so the figure is the cost of the call itself.
constexpr const char* kReadMethod = "yh_gx";
// A recharge claim with a trade number the server refuses: a change that changes nothing,
// with a reply as short.
constexpr const char* kChangeMethod = "cz_tj";
const lz::ServiceParams kChangeParams = {{"d", "0"}};

size_t Keep(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

std::string BareCall(const std::string& url) {
    std::string body;
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Keep);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return body;
}

template <class F>
double Micros(F&& call) {
    const auto start = Clock::now();
    const std::string reply = call();
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (reply.empty()) {
        std::fprintf(stderr, "a call got no reply\n");
        std::exit(1);
    }
    return micros;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double bare;
    double read;
    double change;
    double ReadRatio() const { return read / bare; }
    double ChangeRatio() const { return change / bare; }
};

// Interleaved rounds; the order of the three sides turns round by round, so that none
// always finds another's connection teardown still under way.
Figures MeasureRounds(int rounds, const std::string& url) {
    std::vector<double> samples[3];
    const std::function<std::string()> sides[3] = {
        [&url] { return BareCall(url); },
        [] { return lz::Call(kReadMethod, {.wait = lz::ui::WithoutFreezing}).text; },
        [] {
            return lz::Call(kChangeMethod, {.params = kChangeParams, .wait = lz::ui::WithoutFreezing}).text;
        },
    };
    for (int i = 0; i < rounds; ++i) {
        for (int step = 0; step < 3; ++step) {
            const int side = (i + step) % 3;
            samples[side].push_back(Micros(sides[side]));
        }
    }
    return {Median(samples[0]), Median(samples[1]), Median(samples[2])};
}

void Print(const char* from, const Figures& figures) {
    std::printf("%-14s bare libcurl %7.1f us, read %7.1f us (ratio %.2f), change %7.1f us (ratio %.2f)\n",
                from, figures.bare, figures.read, figures.ReadRatio(), figures.change, figures.ChangeRatio());
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);

    lz::sim::Simulator sim;
    lz::bench::SignInBenchAccount(sim);
    const std::string url = lz::ServiceUrl(kReadMethod, kUser, kPassword);

    Figures window{}, worker{};
    QTimer::singleShot(0, [&] {
        MeasureRounds(rounds / 10 + 1, url);  // warm-up: first connections, caches, thread starts
        window = MeasureRounds(rounds, url);
        std::thread([&] {
            MeasureRounds(rounds / 10 + 1, url);
            worker = MeasureRounds(rounds, url);
        }).join();
        app.quit();
    });
    app.exec();

    std::printf("%d interleaved rounds each, medians\n", rounds);
    Print("window thread:", window);
    Print("worker:", worker);
    std::printf("read / bare libcurl: window %.2fx, worker %.2fx (target <= 1.2)\n", window.ReadRatio(),
                worker.ReadRatio());
    std::printf("change / bare libcurl: window %.2fx, worker %.2fx (a connection of its own per call)\n",
                window.ChangeRatio(), worker.ChangeRatio());
    return 0;
}
