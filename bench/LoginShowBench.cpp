// How long the login window takes to reach the screen, against a bare Qt window of the
// same size, once with a simulator that answers at once and once with one that holds the
// version file and the sign request without answering:
// - as a user sees it: from the start of a process (this program again, showing only
//   that window) to the window's first paint, as the program starts the login window;
// - inside one process: from the start of creating the window (for the login window its
//   construction and start-up sequence) to its first paint.
// Two more references tell the cost of the start-up from that of Qt's first text
// (font configuration, font files, style), which the bare window does not pay: the same
// bare window showing one label with the login's first caption, and the login window
// without its start-up sequence. Medians of several interleaved runs after a warm-up; the last line
// gives the ratios of the process figures. Target: 1.3x or less, also with the silent
// server.
//
// Run: build/bench/LoginShowBench [runs]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LoginWindow.h"
#include "app/ServerSettings.h"
#include "sim/Simulator.h"
#include "support/SimEnvironment.h"

namespace {

constexpr int kDefaultRuns = 9;
// The child process shows one window and says so on its standard output.
constexpr const char* kChildOption = "--show";
constexpr const char* kPaintedLine = "painted";

// Stops the clock at the first paint of the watched window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            elapsedNs = clock.nsecsElapsed();
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
    QElapsedTimer clock;
    qint64 elapsedNs = 0;
    bool painted = false;
};

// Milliseconds from the start of create() to the first paint of the window it made.
double TimeToFirstPaint(const std::function<std::unique_ptr<QWidget>()>& create) {
    FirstPaint watch;
    watch.clock.start();
    std::unique_ptr<QWidget> window = create();
    window->installEventFilter(&watch);
    window->show();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    window.reset();
    QCoreApplication::processEvents();
    return watch.elapsedNs / 1e6;
}

std::unique_ptr<QWidget> BareWindow() {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(259, 161);
    return window;
}

std::unique_ptr<QWidget> BareWindowWithText() {
    auto window = BareWindow();
    new QLabel(QStringLiteral("用户名："), window.get());
    return window;
}

std::unique_ptr<QWidget> LoginWindow() {
    auto window = std::make_unique<lz::LoginWindow>([](QWidget*) {});
    lz::ReadServerSettings();
    window->Start();
    return window;
}

std::unique_ptr<QWidget> LoginWindowWithoutStartup() {
    return std::make_unique<lz::LoginWindow>([](QWidget*) {});
}

enum Kind { kBare, kText, kControls, kLogin, kKinds };
constexpr const char* kKindNames[kKinds] = {"bare", "text", "controls", "login"};
constexpr std::unique_ptr<QWidget> (*kCreate[kKinds])() = {BareWindow, BareWindowWithText,
                                                           LoginWindowWithoutStartup, LoginWindow};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The child: shows the named window, reports its first paint, ends.
int ShowOneWindow(int argc, char** argv, const std::string& which) {
    QApplication app(argc, argv);
    FirstPaint watch;
    const auto kind = std::find(std::begin(kKindNames), std::end(kKindNames), which) - std::begin(kKindNames);
    if (kind == kKinds) return 2;
    std::unique_ptr<QWidget> window = kCreate[kind]();
    window->installEventFilter(&watch);
    window->show();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    std::printf("%s\n", kPaintedLine);
    std::fflush(stdout);
    return 0;
}

// Milliseconds from starting a process that shows the window to its first paint.
double ProcessTimeToFirstPaint(const char* which) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromUtf8(kChildOption), QString::fromUtf8(which)});
    while (child.waitForReadyRead(60000)) {
        if (child.readAll().contains(kPaintedLine)) break;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(60000);
    return ms;
}

// Medians by kind.
struct Figures {
    double ms[kKinds];
    double Ratio(Kind reference) const { return ms[kLogin] / ms[reference]; }
};

// Interleaved runs, after one unmeasured run of each kind.
Figures Measure(int runs, const std::function<double(Kind)>& once) {
    for (int kind = 0; kind < kKinds; ++kind) once(Kind(kind));
    std::vector<double> samples[kKinds];
    for (int i = 0; i < runs; ++i) {
        for (int kind = 0; kind < kKinds; ++kind) samples[kind].push_back(once(Kind(kind)));
    }
    Figures figures{};
    for (int kind = 0; kind < kKinds; ++kind) figures.ms[kind] = Median(samples[kind]);
    return figures;
}

Figures MeasureProcesses(int runs) {
    return Measure(runs, [](Kind kind) { return ProcessTimeToFirstPaint(kKindNames[kind]); });
}

Figures MeasureInProcess(int runs) {
    return Measure(runs, [](Kind kind) { return TimeToFirstPaint(kCreate[kind]); });
}

void Print(const char* what, const Figures& figures, int runs) {
    std::printf(
        "%s: bare window %.2f ms, with one label %.2f ms, login window without start-up %.2f ms, "
        "login window %.2f ms (%.2fx bare, %.2fx with one label, %.2fx without start-up; medians of %d)\n",
        what, figures.ms[kBare], figures.ms[kText], figures.ms[kControls], figures.ms[kLogin],
        figures.Ratio(kBare), figures.Ratio(kText), figures.Ratio(kControls), runs);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 3 && std::strcmp(argv[1], kChildOption) == 0) return ShowOneWindow(argc, argv, argv[2]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    QApplication app(argc, argv);

    QTemporaryDir dir;
    lz::sim::Simulator simulator(lz::sim::SimOptions{.demoData = true});
    lz::test::ExportClientEnvironment(simulator);
    ::setenv("LANZETONG_STORE_ROOT", (dir.path() + "/store").toLocal8Bit().constData(), 1);
    ::setenv("LANZETONG_KEY_DIR", (dir.path() + "/keys").toLocal8Bit().constData(), 1);
    simulator.PublishUpdate("版本号:1.0", "");

    const Figures prompt = MeasureProcesses(runs);
    Print("prompt server, process start to first paint", prompt, runs);
    Print("prompt server, window creation to first paint", MeasureInProcess(runs), runs);

    simulator.SetHang("dezoz.txt", true);
    simulator.SetHang("sign", true);
    const Figures silent = MeasureProcesses(runs);
    Print("silent server, process start to first paint", silent, runs);
    Print("silent server, window creation to first paint", MeasureInProcess(runs), runs);
    simulator.Stop();

    std::printf(
        "process start to first paint, login/bare: prompt %.2fx, silent %.2fx (target 1.3x); "
        "login/bare with one label: prompt %.2fx, silent %.2fx; login/without start-up: prompt %.2fx, "
        "silent %.2fx\n",
        prompt.Ratio(kBare), silent.Ratio(kBare), prompt.Ratio(kText), silent.Ratio(kText),
        prompt.Ratio(kControls), silent.Ratio(kControls));
    return 0;
}
