// The longest the window thread goes without serving its events while a huge reply
// arrives for a take (specified number), a code poll and the catalogue. The real main
// window against the simulator, each reply scripted at 50 MB (and at 5 MB, which is under
// the reply cap and so reaches the page, cut for showing). Target: under 100 ms each.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/WindowStallBench
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

#include "BenchWindow.h"
#include "numbers/NumberList.h"
#include "numbers/TakePage.h"
#include "service/AccountState.h"
#include "sim/Simulator.h"
#include "support/PageOf.h"
#include "support/SimClient.h"
#include "support/WindowPages.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/ReportList.h"
#include "window/MainWindow.h"
#include "window/MainWindowDesign.h"

namespace {

using lz::bench::Serve;
using lz::bench::StallMeter;

std::string Refusal(size_t bytes) {
    return "0|" + std::string(bytes - 2, 'x');
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lz::ui::MessageBox::SetTestMode(true);
    lz::sim::Simulator sim(lz::sim::SimOptions{.demoData = true});
    lz::bench::SignInBenchAccount(sim);

    auto* login = new QWidget;
    lz::MainWindow window(login);
    lz::test::InstallNumberPages(window);
    window.show();
    Serve(2000);
    const lz::MainWindowDesign& d = window.Design();
    lz::TakePage& takePage = lz::test::PageOf<lz::TakePage>(window);
    lz::ui::ComboClear(takePage.组合框_取号_项目列表);
    lz::ui::ComboAdd(takePage.组合框_取号_项目列表, "[1001]测试项目 - {价格}：1.50");
    lz::ui::ComboSelect(takePage.组合框_取号_项目列表, 0);

    StallMeter meter;
    for (const size_t megabytes : {size_t{50}, size_t{5}}) {
        const size_t bytes = megabytes << 20;

        sim.ScriptRawReply("yh_qh", Refusal(bytes));
        window.ShowPage(&takePage);
        lz::ui::SetEditText(takePage.编辑框_取号_指定, "13800000000");
        const qint64 take = meter.Measure([&] { takePage.按钮_取号_指定->click(); });

        sim.ScriptRawReply("yh_qm", Refusal(bytes));
        sim.ClearRequests();
        lz::ui::ListDeleteAll(takePage.超级列表框_取码_列表框);
        lz::NumberList(takePage.超级列表框_取码_列表框).Add("13800000001", "1001", lz::ui::Now());
        // The poll asks within one pass (5 s), then the answer is written and painted.
        const qint64 poll = meter.Measure([&] {
            Serve(15000, [&] { return !sim.Requests("yh_qm").empty(); });
            Serve(2000);
        });

        sim.ScriptRawReply("liebiao_xm", Refusal(bytes));
        const qint64 catalogue = meter.Measure([&] {
            d.超级按钮_项目列表->click();
            Serve(500);
        });

        std::printf("%zu MB reply: longest window-thread stall take=%lld ms poll=%lld ms catalogue=%lld ms\n",
                    megabytes, static_cast<long long>(take), static_cast<long long>(poll),
                    static_cast<long long>(catalogue));
    }
    std::fflush(stdout);
    // The workers run until the process ends, as in the program.
    std::_Exit(0);
}
