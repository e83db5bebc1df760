#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lz {

// "支付宝充值": recharge by a manual Alipay transfer and its trade number (page 0) or by a
// QR code that the server makes for an amount (page 1).
class RechargeWindow : public QDialog {
    Q_OBJECT
public:
    // Starts work on a thread that outlives the window (the QR worker may still wait for
    // the server when the window closes).
    using StartWorker = std::function<void(std::function<void()>)>;

    explicit RechargeWindow(StartWorker startWorker, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildManualPage(QWidget* page);
    void BuildQrPage(QWidget* page);
    void QueryAccount();
    void CopyAccount();
    void SubmitTradeNumber();
    void StartQrRecharge();

    StartWorker startWorker_;
    bool shown_ = false;

    QTabWidget* 高级选择夹1;
    // Page 0, 手动充值.
    QLabel* 透明标签55;
    QPushButton* 按钮1;
    QLabel* 图片框1;
    QLineEdit* 编辑框_支付宝订单;
    QPushButton* 按钮_支付宝充值;
    // Page 1, 扫码充值.
    QLineEdit* 编辑框_二维码充值金额;
    QPushButton* 按钮_二维码充值;
    QLabel* 图片框2;
    QLabel* 透明标签2;
};

}  // namespace lz
