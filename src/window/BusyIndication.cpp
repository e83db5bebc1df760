#include "window/BusyIndication.h"

#include <QProgressBar>

#include "ui/Clock.h"
#include "ui/Controls.h"
#include "window/MainWindow.h"

namespace lz {

void BeginBusy(MainWindow& window, QProgressBar* bar) {
    window.BeginBusySection();
    ui::SetControlVisible(bar, true);
    for (int step = 1; step <= 5; ++step) {
        ui::SetProgress(bar, step * 20);
        ui::Delay(100);
    }
}

void EndBusy(MainWindow& window, QProgressBar* bar) {
    window.EndBusySection();
    ui::SetControlVisible(bar, false);
}

}  // namespace lz
