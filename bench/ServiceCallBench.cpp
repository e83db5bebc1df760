// What one service call costs against a bare libcurl call of the same URL on loopback:
// a new easy handle per call (init, perform, cleanup), as a program with no client
// around it would do. Pairs are interleaved call by call, so both sides see the same
// machine load; medians of each side. Measured from the window thread (inside a running
// application, where the call waits in a local loop) and from a worker thread.
// Target: at most 1.2 times the bare call.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/ServiceCallBench [pairs]
#include <curl/curl.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "BenchWindow.h"
#include "app/CallService.h"
#include "service/AccountState.h"
#include "service/ServiceCall.h"
#include "sim/Simulator.h"
#include "support/SimClient.h"

namespace {

using lz::bench::kPassword;
using lz::bench::kUser;

using Clock = std::chrono::steady_clock;

// The balance: a short reply, so the figure is the cost of the call itself.
constexpr const char* kMethod = "yh_gx";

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
    double service;
    double Ratio() const { return service / bare; }
};

// Interleaved pairs; which side goes first alternates, so neither always finds the
// other's connection teardown still under way.
Figures MeasurePairs(int pairs, const std::string& url) {
    std::vector<double> bare, service;
    for (int i = 0; i < pairs; ++i) {
        auto ours = [] { return lz::CallService(kMethod); };
        auto theirs = [&url] { return BareCall(url); };
        if (i % 2 == 0) {
            bare.push_back(Micros(theirs));
            service.push_back(Micros(ours));
        } else {
            service.push_back(Micros(ours));
            bare.push_back(Micros(theirs));
        }
    }
    return {Median(bare), Median(service)};
}

void Print(const char* from, const Figures& figures) {
    std::printf("%-14s bare libcurl %7.1f us, service call %7.1f us, ratio %.2f\n", from, figures.bare,
                figures.service, figures.Ratio());
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);

    lz::sim::Simulator sim;
    lz::bench::SignInBenchAccount(sim);
    const std::string url = lz::ServiceUrl(kMethod, kUser, kPassword);

    Figures window{}, worker{};
    QTimer::singleShot(0, [&] {
        MeasurePairs(pairs / 10 + 1, url);  // warm-up: first connections, caches, thread starts
        window = MeasurePairs(pairs, url);
        std::thread([&] {
            MeasurePairs(pairs / 10 + 1, url);
            worker = MeasurePairs(pairs, url);
        }).join();
        app.quit();
    });
    app.exec();

    std::printf("%d interleaved pairs each, medians\n", pairs);
    Print("window thread:", window);
    Print("worker:", worker);
    std::printf("service call / bare libcurl: window %.2fx, worker %.2fx (target <= 1.2)\n", window.Ratio(),
                worker.Ratio());
    return 0;
}
