#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace lz {

// "申请项目": asks the platform (sq_dx) to list a new receive-SMS project (name and a
// sample SMS) or send-SMS project (name and sender numbers). The window stays open, so
// several applications can follow one another.
class ApplyProjectWindow : public QDialog {
    Q_OBJECT
public:
    explicit ApplyProjectWindow(QWidget* parent = nullptr);

private:
    void BuildReceivePage(QWidget* page);
    void BuildSendPage(QWidget* page);
    // Sends one application; both boxes are emptied only when the platform queued it.
    void Apply(QLineEdit* nameBox, QPlainTextEdit* detailBox, const char* detailKey, const char* kind);
    void ApplyReceiveProject();
    void ApplySendProject();

    QRadioButton* 单选框1;
    QRadioButton* 单选框2;
    QTabWidget* 高级选择夹2;
    // Page 0, 收码短信.
    QLineEdit* 编辑框_收码项目名;
    QPlainTextEdit* 编辑框_收码短信模板;
    QPushButton* 按钮_收码添加;
    // Page 1, 发码短信.
    QLineEdit* 编辑框_发码项目名称;
    QPlainTextEdit* 编辑框_发码发送号码;
    QPushButton* 按钮_发码添加;
};

}  // namespace lz
