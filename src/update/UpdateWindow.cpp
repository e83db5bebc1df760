#include "update/UpdateWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <cmath>
#include <filesystem>

#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "ui/PlainLabel.h"
#include "update/Download.h"
#include "update/Installer.h"
#include "update/Messages.h"
#include "update/Platform.h"
#include "update/VersionCheck.h"

namespace lz {
namespace {

constexpr const char* kDownloading = "更新包正在下载中...请稍后...";
constexpr const char* kUnpacking = "文件正在解压中，请稍后...";
constexpr const char* kDone = "更新完成";
constexpr const char* kStartFailed = "已更新完毕从新打开本程序";
constexpr int kProgressSteps = 10;

}  // namespace

UpdateWindow::UpdateWindow(UpdatePlan plan, const std::function<void()>& closeLoginWindow, QWidget* parent)
    : QDialog(parent),
      plan_(std::move(plan)),
      status_(ui::PlainLabel(QString(), this)),
      progress_(new QProgressBar(this)),
      timer_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("用户端更新"));
    setFixedSize(401, 89);
    status_->setObjectName(QStringLiteral("透明标签3"));
    status_->setGeometry(12, 12, 377, 20);
    progress_->setObjectName(QStringLiteral("进度条1"));
    progress_->setGeometry(12, 44, 377, 22);
    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);
    timer_->setObjectName(QStringLiteral("时钟1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &UpdateWindow::Tick);
    timer_->start();

    if (closeLoginWindow) closeLoginWindow();

    // A package left by an earlier attempt is installed instead of downloading another,
    // which would land on the very file being unpacked.
    if (std::filesystem::exists(plan_.files.Package())) {
        status_->setText(QString::fromUtf8(kUnpacking));
        QMetaObject::invokeMethod(this, &UpdateWindow::Install, Qt::QueuedConnection);
        return;
    }
    download_ = std::make_unique<DownloadTask>(
        PackageUrl(plan_.updateBase), plan_.files.Package(),
        [this](int kind, double value) { OnDownloadEvent(kind, value); }, ui::CallbackOn(this));
}

// Defined here because the header only declares DownloadTask, and unique_ptr needs the full type
// to delete it.
UpdateWindow::~UpdateWindow() = default;

void UpdateWindow::OnDownloadEvent(int kind, double value) {
    if (kind == DownloadTask::kTotalSize) {
        totalSize_ = value;
        HideFile(plan_.files.Package());
    } else if (kind == DownloadTask::kComplete) {
        status_->setText(QString::fromUtf8(kUnpacking));
        Install();
    } else if (kind == DownloadTask::kFailed) {
        // No package will come (an error status, a broken connection): waiting on would
        // leave the user with a window that never finishes.
        GiveUp();
    }
}

void UpdateWindow::GiveUp() {
    // Done before the message, so the files are already in order however long the message stays
    // open.
    RestorePreviousProgram(plan_.files);
    ui::MessageBox::Info(kUpdateFailedMessage, this);
    EndProcess();
}

void UpdateWindow::Install() {
    unpacking_ = true;
    const InstallOutcome outcome = ui::RunWithoutFreezing([this] {
        return InstallPackage(plan_.files, plan_.trustedKey, plan_.announcedVersion, plan_.limits);
    });
    if (!outcome.Installed()) {
        ui::MessageBox::Info(kUpdateFailedMessage, this);
        EndProcess();
        return;
    }
    status_->setText(QString::fromUtf8(kDone));
    ui::Delay(2000);
    // The old process may still hold its file on some systems; the next start removes it.
    for (int round = 0; round < 10; ++round) DeleteFile(plan_.files.Backup());
    if (!StartDetached(plan_.files.Program())) ui::MessageBox::Info(kStartFailed, this);
    EndProcess();
}

void UpdateWindow::Tick() {
    const double done = download_ ? static_cast<double>(download_->BytesReceived()) : 0.0;
    // Example: 42 of 100 bytes round to step 4 and the bar shows 5. While the size is unknown the
    // step is 0 and the bar shows 1, which also avoids a division by zero. From 95 of 100 on the
    // step is 10 and the tick leaves everything as it is.
    int position = totalSize_ > 0 ? static_cast<int>(std::lround(done / totalSize_ * kProgressSteps)) : 0;
    if (position >= kProgressSteps) return;
    ++position;
    progress_->setValue(position);
    status_->setText(QString::fromUtf8(unpacking_ ? kUnpacking : kDownloading));
}

}  // namespace lz
