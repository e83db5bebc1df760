#pragma once

#include "catalogue/ProjectFavourites.h"
#include "window/SharedText.h"
#include "window/WorkflowPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lz {

class MainWindow;

// Page 4 of 高级选择夹1, 发短信: a number taken for a send project, the text sent from it to
// one of the project's sender numbers, and the result the platform reports. Controls carry
// their design names. The pointers are set once when the page is built and never change,
// so any thread may read them; workers touch the controls only through ui/Controls.h.
class SendPage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 4;

    // Builds the page, adds it to the window and wires its controls.
    explicit SendPage(MainWindow& window);

    // The name fields (field 1) of the send projects in 组合框_发短信_项目列表, in drop-down
    // order, each followed by CR LF.
    SharedText& SendProjectLines() { return sendProjectLines_; }
    // The loop flag of takes on this page: "1", or "2" while its 不过滤已做号码 is ticked.
    SharedText& SendLoopFlag() { return sendLoopFlag_; }
    // What the favourites and the project search fill on this page.
    SendProjectControls ProjectControls() {
        return {组合框_发短信_项目列表, 组合框_发送号码, 编辑框3, sendProjectLines_};
    }

    QComboBox* 组合框_发短信_项目列表;
    QLineEdit* 编辑框3;
    QPushButton* 按钮4;
    QPushButton* 按钮_发短信刷新;
    QComboBox* 组合框_发送号码;
    QComboBox* 组合框_运营商1;
    QComboBox* 组合框_地区1;
    QComboBox* 组合框_卡型1;
    QCheckBox* 选择框_发短信_不过滤;
    QLineEdit* 编辑框_发短信_获取号码;
    QPushButton* 按钮_发短信_获取号码;
    QLineEdit* 编辑框_发短信_指定;
    QPushButton* 按钮_发短信_指定;
    QPushButton* 按钮_发短信_复制手机号码;
    QPushButton* 按钮_发短信_全部加黑;
    QPushButton* 按钮_发短信_全部释放;
    QPlainTextEdit* 编辑框_发短信_发送内容;
    QPushButton* 按钮_发短信_提交发短信内容;
    QPlainTextEdit* 编辑框_发短信_短信内容;
    QPushButton* 按钮_发短信_复制短信;
    QLabel* 透明标签_发短信_号码所属;
    QLineEdit* 编辑框_发短信_取号时间;
    QLineEdit* 编辑框_发短信_取码状态;
    QLabel* 透明标签40;

private:
    void Build();
    void Wire();

    SharedText sendProjectLines_;
    SharedText sendLoopFlag_{"1"};
};

}  // namespace lz
