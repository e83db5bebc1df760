// A 20,000-project catalogue reply filling the project list of the real main window
// (offscreen) against the simulator: the longest the window thread goes without serving
// its events from the click to the rows on screen, and the resident memory the catalogue
// adds. Beside it, a reference: the same rows in a bare table model shown by a tree view,
// its fill time and memory. Each figure is the median of runs in fresh processes, so that
// no run inherits memory freed by the one before. Targets: stretch 50 ms, added 15 MB.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/CatalogueFillBench [runs]
#include <malloc.h>
#include <unistd.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "BenchWindow.h"
#include "catalogue/ProjectListPage.h"
#include "service/AccountState.h"
#include "sim/Simulator.h"
#include "support/PageOf.h"
#include "support/SimClient.h"
#include "support/WindowPages.h"
#include "ui/MessageBox.h"
#include "ui/ReportList.h"
#include "window/MainWindow.h"
#include "window/MainWindowDesign.h"

namespace {

using lz::bench::Serve;
using lz::bench::StallMeter;

constexpr int kProjects = 20000;
constexpr int kDefaultRuns = 5;
constexpr double kStretchTargetMs = 50;
constexpr double kAddedTargetMb = 15;

double ResidentMb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The resident size once memory freed so far is handed back, so that what follows is
// measured from a clean start.
double SettledResidentMb() {
    malloc_trim(0);
    return ResidentMb();
}

// One run of the real window: prints "stretch-ms added-mb rows".
int WindowRun(QApplication& app) {
    lz::ui::MessageBox::SetTestMode(true);
    lz::sim::Simulator sim(lz::sim::SimOptions{.demoData = true});
    lz::bench::SignInBenchAccount(sim);
    // The window starts on an empty catalogue, so that the measured fill is its first.
    sim.WithState([](lz::sim::SimState& state) { state.projects.clear(); });

    auto* login = new QWidget;
    lz::MainWindow window(login);
    lz::test::InstallNumberPages(window);
    window.show();
    Serve(2000);
    const lz::MainWindowDesign& d = window.Design();
    lz::ui::ReportList* list = lz::test::PageOf<lz::ProjectListPage>(window).超级列表框_项目列表_收短信;
    sim.WithState(
        [](lz::sim::SimState& state) { state.projects = lz::sim::BuildProjectCatalogue(kProjects); });
    Serve(200);

    const double before = SettledResidentMb();
    StallMeter meter;
    const qint64 stretch = meter.Measure([&] {
        d.超级按钮_项目列表->click();
        Serve(30000, [&] { return list->RowCount() >= kProjects; });
        Serve(300);  // the rows are painted
    });
    const double added = ResidentMb() - before;
    std::printf("%lld %.2f %d\n", static_cast<long long>(stretch), added, list->RowCount());
    std::fflush(stdout);
    (void)app;
    // The workers run until the process ends, as in the program.
    std::_Exit(0);
}

// The reference: the catalogue's rows as texts in a bare table model.
class BareModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_.size();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return rows_[index.row()][index.column()];
    }
    void Fill(QList<QStringList> rows) {
        beginInsertRows({}, 0, static_cast<int>(rows.size()) - 1);
        rows_ = std::move(rows);
        endInsertRows();
    }

private:
    QList<QStringList> rows_;
};

// One run of the reference: prints "fill-ms added-mb rows".
int ReferenceRun() {
    const lz::sim::ProjectMap catalogue = lz::sim::BuildProjectCatalogue(kProjects);
    QTreeView view;
    BareModel model;
    view.setModel(&model);
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.resize(1000, 500);
    view.show();
    Serve(500);

    const double before = SettledResidentMb();
    QElapsedTimer timer;
    timer.start();
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(catalogue.size()));
    for (const auto& [id, project] : catalogue) {
        const bool send = lz::sim::IsSendProject(project);
        rows.append({QString::fromStdString(id), QString::fromStdString(project.name),
                     QString::fromStdString(project.price), send ? "发短信" : "收短信", ""});
    }
    model.Fill(std::move(rows));
    view.repaint();
    const qint64 fill = timer.elapsed();
    Serve(300);
    const double added = ResidentMb() - before;
    std::printf("%lld %.2f %d\n", static_cast<long long>(fill), added, model.rowCount());
    std::fflush(stdout);
    return 0;
}

struct Figures {
    double time;
    double added;
};

// Runs this program once more in a fresh process, in the given mode.
bool RunChild(const char* self, std::string_view mode, Figures& figures) {
    const std::string command = std::string(self) + " " + std::string(mode);
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    double time = 0;
    double added = 0;
    int rows = 0;
    const bool read = std::fscanf(child, "%lf %lf %d", &time, &added, &rows) == 3;
    pclose(child);
    if (!read || rows != kProjects) {
        std::fprintf(stderr, "%s run failed (%d rows)\n", std::string(mode).c_str(), rows);
        return false;
    }
    figures = {time, added};
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--window-run") {
        QApplication app(argc, argv);
        return WindowRun(app);
    }
    if (mode == "--reference-run") {
        QApplication app(argc, argv);
        return ReferenceRun();
    }

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    std::vector<double> stretches, added, referenceFills, referenceAdded;
    for (int run = 0; run < runs; ++run) {
        Figures window{};
        Figures reference{};
        if (!RunChild(argv[0], "--window-run", window) || !RunChild(argv[0], "--reference-run", reference))
            return 1;
        std::printf("run %d: window stretch %.0f ms, added %.1f MB; reference fill %.0f ms, added %.1f MB\n",
                    run + 1, window.time, window.added, reference.time, reference.added);
        std::fflush(stdout);
        stretches.push_back(window.time);
        added.push_back(window.added);
        referenceFills.push_back(reference.time);
        referenceAdded.push_back(reference.added);
    }
    std::printf(
        "%d projects, medians of %d runs: window stretch %.0f ms, added %.1f MB; reference fill %.0f ms, "
        "added %.1f MB\n",
        kProjects, runs, Median(stretches), Median(added), Median(referenceFills), Median(referenceAdded));
    std::printf("stretch %.0f ms (target %.0f), added %.1f MB (target %.0f), reference %.0f ms %.1f MB\n",
                Median(stretches), kStretchTargetMs, Median(added), kAddedTargetMb, Median(referenceFills),
                Median(referenceAdded));
    return 0;
}
