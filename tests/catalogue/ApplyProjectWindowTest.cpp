#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "catalogue/ApplyProjectWindow.h"
#include "funds/FundsWindowFixture.h"
#include "support/Modal.h"
#include "ui/Text.h"

namespace lz::test {
namespace {

class ApplyProjectWindowTest : public FundsWindowFixture {
protected:
    ApplyProjectWindowTest() { window_.show(); }

    QLineEdit* Line(const char* name) { return Control<QLineEdit>(&window_, name); }
    QPlainTextEdit* Box(const char* name) { return Control<QPlainTextEdit>(&window_, name); }
    QTabWidget* Pages() { return Control<QTabWidget>(&window_, "高级选择夹2"); }

    void FillReceivePage(const std::string& name, const std::string& sms) {
        Line("编辑框_收码项目名")->setText(ui::Q(name));
        Box("编辑框_收码短信模板")->setPlainText(ui::Q(sms));
    }
    void FillSendPage(const std::string& name, const std::string& numbers) {
        Line("编辑框_发码项目名称")->setText(ui::Q(name));
        Box("编辑框_发码发送号码")->setPlainText(ui::Q(numbers));
    }
    void Press(const char* button) { Control<QPushButton>(&window_, button)->click(); }

    std::vector<std::string> BoxTexts() {
        return {ui::S(Line("编辑框_收码项目名")->text()), ui::S(Box("编辑框_收码短信模板")->toPlainText()),
                ui::S(Line("编辑框_发码项目名称")->text()), ui::S(Box("编辑框_发码发送号码")->toPlainText())};
    }

    std::vector<sim::ProjectApplication> Applications() {
        return sim_.WithState([](sim::SimState& state) { return state.funds.applications; });
    }

    ApplyProjectWindow window_;
};

TEST_F(ApplyProjectWindowTest, RadioButtonsChooseThePage) {
    EXPECT_EQ(ui::S(window_.windowTitle()), "申请项目");
    EXPECT_EQ(window_.size(), QSize(401, 242));
    auto* receive = Control<QRadioButton>(&window_, "单选框1");
    auto* send = Control<QRadioButton>(&window_, "单选框2");
    EXPECT_EQ(ui::S(receive->text()), "收短信");
    EXPECT_EQ(ui::S(send->text()), "发短信");
    EXPECT_TRUE(receive->isChecked());
    EXPECT_EQ(ui::S(Pages()->tabText(0)), "收码短信");
    EXPECT_EQ(ui::S(Pages()->tabText(1)), "发码短信 ");
    EXPECT_EQ(ui::S(Control<QLabel>(&window_, "透明标签94")->text()),
              "    项目名称：项目名称必填(如XXX注册-登录)");
    EXPECT_EQ(ui::S(Control<QLabel>(&window_, "透明标签96")->text()),
              "发送号码：如（106**）\n\n多个发送号码用#隔开如（106**#106**）");

    send->click();
    EXPECT_EQ(Pages()->currentIndex(), 1);
    receive->click();
    EXPECT_EQ(Pages()->currentIndex(), 0);
    // A page picked by its header moves the radio buttons along.
    Pages()->setCurrentIndex(1);
    EXPECT_TRUE(send->isChecked());
    EXPECT_TRUE(sim_.Requests().empty());
}

TEST_F(ApplyProjectWindowTest, AReceiveProjectGoesOutAsEscapedUtf8AndEmptiesItsPageOnly) {
    FillReceivePage("微信注册", "【微信】验证码123456\n请勿泄露");
    FillSendPage("保留名", "106900");
    Press("按钮_收码添加");

    const auto requests = sim_.Requests("sq_dx");
    ASSERT_EQ(requests.size(), 1u);
    // Three escapes per Chinese character, every byte escaped; the line break goes as CR LF.
    EXPECT_NE(requests[0].rawPath.find("&m=%E5%BE%AE%E4%BF%A1%E6%B3%A8%E5%86%8C&dx="), std::string::npos)
        << requests[0].rawPath;
    EXPECT_NE(requests[0].rawPath.find("%31%32%33%34%35%36%0D%0A%E8%AF%B7"), std::string::npos);
    EXPECT_EQ(requests[0].keys, (sim::Keys{{"username", kUser},
                                           {"password", kPassword},
                                           {"m", "微信注册"},
                                           {"dx", "【微信】验证码123456\r\n请勿泄露"},
                                           {"l", "1"}}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"审核中"});
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"", "", "保留名", "106900"}));
}

TEST_F(ApplyProjectWindowTest, SenderNumbersJoinedByHashGoAsOneEscapedValue) {
    FillReceivePage("保留", "模板");
    FillSendPage("Ab1 #", "106123#106456");
    Press("按钮_发码添加");

    const auto requests = sim_.Requests("sq_dx");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].rawPath.find("&m=%41%62%31%20%23&hm=%31%30%36%31%32%33%23%31%30%36%34%35%36&l=2"),
              std::string::npos)
        << requests[0].rawPath;
    ASSERT_EQ(Applications().size(), 1u);
    EXPECT_EQ(Applications()[0].kind, "2");
    EXPECT_EQ(Applications()[0].name, "Ab1 #");
    EXPECT_EQ(Applications()[0].detail, "106123#106456");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"保留", "模板", "", ""}));
}

struct MissingCase {
    const char* name;
    const char* button;
    std::vector<std::string> boxes;  // receive name, template, send name, numbers
    const char* message;
};

class MissingTextTest : public ApplyProjectWindowTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingTextTest, SaysWhatIsMissingAndSendsNothing) {
    const auto& boxes = GetParam().boxes;
    FillReceivePage(boxes[0], boxes[1]);
    FillSendPage(boxes[2], boxes[3]);
    Press(GetParam().button);
    EXPECT_TRUE(sim_.Requests("sq_dx").empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(BoxTexts(), boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MissingTextTest,
    ::testing::Values(MissingCase{"ReceiveName", "按钮_收码添加", {"", "模板", "x", "y"}, "请输入项目名称"},
                      MissingCase{"Template", "按钮_收码添加", {"名", "", "x", "y"}, "请输入短信模板"},
                      MissingCase{"SendName", "按钮_发码添加", {"x", "y", "", "106"}, "请输入项目名称"},
                      MissingCase{"Numbers", "按钮_发码添加", {"x", "y", "名", ""}, "请输入发送号码"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplyProjectWindowTest, SpacesAndLineBreaksAloneAreSent) {
    FillReceivePage(" ", "\n");
    Press("按钮_收码添加");
    const auto requests = sim_.Requests("sq_dx");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Value("m"), " ");
    EXPECT_EQ(requests[0].Value("dx"), "\r\n");
}

struct ReplyCase {
    const char* name;
    std::string reply;
    int status;
    // What the message says; the reply itself when empty.
    std::string message = {};
};

class NotQueuedTest : public ApplyProjectWindowTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(NotQueuedTest, OnlyExactlyQueuedEmptiesTheBoxes) {
    sim_.ScriptReply("sq_dx", GetParam().reply, GetParam().status);
    FillReceivePage("项目", "模板");
    Press("按钮_收码添加");
    const std::string message = GetParam().message.empty() ? GetParam().reply : GetParam().message;
    EXPECT_EQ(Messages(), std::vector<std::string>{message});
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"项目", "模板", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, NotQueuedTest,
    ::testing::Values(ReplyCase{"LineBreakAfter", "审核中\r\n", 200},
                      ReplyCase{"TextAround", "项目已审核中", 200},
                      ReplyCase{"FailedRequest", "", 500,
                                "添加项目结果未知：服务器回复有误。申请可能已提交：请稍后在项目列表中"
                                "查看，再决定是否重新申请。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz::test
