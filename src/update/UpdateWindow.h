#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "update/UpdatePlan.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace lz {

class DownloadTask;

// The window of a self-update: downloads the package, shows the progress, installs the
// package and starts the new program, or refuses it and ends.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    // closeLoginWindow is called at once: from then on this is the only window shown.
    UpdateWindow(UpdatePlan plan, const std::function<void()>& closeLoginWindow, QWidget* parent = nullptr);
    // Breaks off a download still running.
    ~UpdateWindow() override;

private:
    void OnDownloadEvent(int kind, double value);
    void Install();
    void GiveUp();
    void Tick();

    const UpdatePlan plan_;
    QLabel* status_;
    QProgressBar* progress_;
    QTimer* timer_;
    std::unique_ptr<DownloadTask> download_;
    double totalSize_ = 0;
    bool unpacking_ = false;
};

}  // namespace lz
