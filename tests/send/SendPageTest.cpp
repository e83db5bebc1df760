#include <QCheckBox>
#include <QTimer>
#include <chrono>

#include "SendPageFixture.h"
#include "catalogue/ProjectRecords.h"
#include "ui/PartedStatusBar.h"

namespace lz::test {
namespace {

using SendPageTest = SendPageFixture;

std::vector<std::string> KeyNames(const sim::LoggedRequest& request) {
    std::vector<std::string> names;
    for (const auto& [key, value] : request.keys) names.push_back(key);
    return names;
}

TEST_F(SendPageTest, TakeEmptiesThePageAndShowsARefusalWhole) {
    struct Case {
        const char* name;
        std::string reply;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"refusal keeps its status field", "0|暂无可用号码，请稍后再试", {"0|暂无可用号码，请稍后再试"}},
        {"a status without a number is a failure", "1", {"1"}},
        {"two bars but no number", "1|", {"1|"}},
        {"no answer at all is silent", "", {}},
    };
    FillSendProjects({kSendProject});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillPage("13800000001", DateTimeText(clock_.Now()), "没有收到短信");
        ui::MessageBox::ClearShown();
        sim_.ScriptReply("yh_qh", c.reply);

        Send().按钮_发短信_获取号码->click();

        EXPECT_EQ(Messages(), c.messages);
        for (const std::string& box :
             {Number(), Region(), ReportedSms(), TakeTime(), Status(), Detail(), Content()})
            EXPECT_EQ(box, "");
        EXPECT_TRUE(Send().按钮_发短信_获取号码->isEnabled());
        EXPECT_TRUE(Window().isEnabled());
    }
}

TEST_F(SendPageTest, TakeWritesNumberRegionAndTimeWithThePageFilters) {
    FillSendProjects({kSendProject});
    // The 取号 page's filters are not this page's.
    Taking().组合框_运营商->setCurrentIndex(1);
    Send().组合框_运营商1->setCurrentIndex(2);
    Send().组合框_地区1->setCurrentIndex(Send().组合框_地区1->findText(QStringLiteral("广东")));
    Send().组合框_卡型1->setCurrentIndex(1);
    ASSERT_EQ(ui::ComboSelectedText(Send().组合框_地区1), "广东");
    const QDateTime clicked = clock_.Now();

    Send().按钮_发短信_获取号码->click();

    ASSERT_EQ(Requests("yh_qh").size(), 1u);
    const sim::LoggedRequest take = Requests("yh_qh")[0];
    EXPECT_EQ(KeyNames(take),
              (std::vector<std::string>{"username", "password", "id", "operator", "region", "card", "loop"}));
    EXPECT_EQ(take.Value("id"), kSendProject);
    EXPECT_EQ(take.Value("operator"), "2");
    EXPECT_EQ(take.Value("region"), "广东");
    EXPECT_EQ(take.Value("card"), "1");
    EXPECT_EQ(take.Value("loop"), "1");
    sim_.WithState([&](sim::SimState& state) {
        const sim::PoolNumber* taken = state.numbers.Find(Number());
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->holder, kUser);
        EXPECT_EQ(taken->carrier, sim::Carrier::Unicom);
        EXPECT_EQ(taken->card, sim::CardKind::Virtual);
    });
    EXPECT_EQ(Region(), "号码归属地: 广东");
    // The take starts after its 300 ms pause.
    EXPECT_EQ(TakeTime(), DateTimeText(clicked.addMSecs(300)));
    EXPECT_EQ(ui::EditTextAndMoment(Send().编辑框_发短信_取号时间).moment, clicked.addMSecs(300));
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SendPageTest, LoopFlagFollowsTheCheckBox) {
    FillSendProjects({kSendProject});
    Send().按钮_发短信_获取号码->click();
    Send().选择框_发短信_不过滤->click();
    Send().按钮_发短信_获取号码->click();
    Send().选择框_发短信_不过滤->click();
    Send().按钮_发短信_获取号码->click();

    std::vector<std::string> loops;
    for (const sim::LoggedRequest& request : Requests("yh_qh")) loops.emplace_back(request.Value("loop"));
    EXPECT_EQ(loops, (std::vector<std::string>{"1", "2", "1"}));
    // The 取号 page's own flag is another one.
    EXPECT_NE(&Send().SendLoopFlag(), &Taking().TakeLoopFlag());
}

TEST_F(SendPageTest, SpecifiedNumberNeedsSevenBytesWithoutSpacesAndGoesOutAsTyped) {
    struct Case {
        const char* name;
        const char* typed;
        bool sent;
    };
    const Case cases[] = {
        {"six digits", "138000", false},
        {"six with spaces of both widths", "13 8\u30000 00", false},
        {"seven digits", "1380000", true},
        {"spaces kept in the request", " 1380 000\u30002000", true},
    };
    FillSendProjects({kSendProject});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillPage("13800000001", DateTimeText(clock_.Now()), "没有收到短信");
        ui::SetEditText(Send().编辑框_发短信_指定, c.typed);
        sim_.ClearRequests();
        ui::MessageBox::ClearShown();

        Send().按钮_发短信_指定->click();

        if (c.sent) {
            ASSERT_EQ(Requests("yh_qh").size(), 1u);
            EXPECT_EQ(Requests("yh_qh")[0].Value("phone"), c.typed);
            EXPECT_EQ(KeyNames(Requests("yh_qh")[0]).back(), "phone");
            EXPECT_EQ(Messages(), std::vector<std::string>{"0|号码不存在"});
        } else {
            EXPECT_TRUE(Requests("yh_qh").empty());
            EXPECT_EQ(Messages(), std::vector<std::string>{"指定手机号码错误"});
        }
        // Only a new number replaces the one in the box; everything else was emptied.
        EXPECT_EQ(Number(), "13800000001");
        for (const std::string& box : {Region(), ReportedSms(), TakeTime(), Status(), Detail(), Content()})
            EXPECT_EQ(box, "");
        EXPECT_TRUE(Send().按钮_发短信_指定->isEnabled());
        EXPECT_TRUE(Window().isEnabled());
    }
}

TEST_F(SendPageTest, SpecifiedNumberThatIsFreeIsTaken) {
    FillSendProjects({kSendProject});
    const std::string wanted =
        sim_.WithState([](sim::SimState& state) { return state.numbers.numbers[5].number; });
    ui::SetEditText(Send().编辑框_发短信_指定, wanted);
    Send().按钮_发短信_指定->click();
    EXPECT_EQ(Number(), wanted);
    EXPECT_FALSE(TakeTime().empty());
    EXPECT_TRUE(Region().starts_with("号码归属地: "));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SendPageTest, ProjectBelowOneThousandOrNoneDoesNothingAtAll) {
    const char* labels[] = {"", kNoSendProjects, "[999]旧项目 - {价格}：1.00 - (发短信)"};
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        ChooseUnlistedSendProject(label);
        FillPage("13800000001", DateTimeText(clock_.Now()));
        ui::SetEditText(Send().编辑框_发短信_指定, "13800000002");

        Send().按钮_发短信_获取号码->click();
        FillPage("13800000001", DateTimeText(clock_.Now()));
        Send().按钮_发短信_指定->click();
        FillPage("13800000001", DateTimeText(clock_.Now()));
        Send().按钮_发短信_提交发短信内容->click();
        Send().按钮_发短信_全部加黑->click();
        Send().按钮_发短信_全部释放->click();

        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(sim_.Requests().empty());
        EXPECT_EQ(Number(), "13800000001");
        EXPECT_TRUE(Window().isEnabled());
    }
}

TEST_F(SendPageTest, ProjectOneThousandTakesAndSends) {
    ChooseUnlistedSendProject("[1000]边界项目 - {价格}：1.00 - (发短信)");
    sim_.ScriptReply("yh_qh", "1|13800001000");
    sim_.ScriptReply("fdx_tj", "1|发送内容提交成功等待卡商发送短信");

    Send().按钮_发短信_获取号码->click();
    ASSERT_EQ(Number(), "13800001000");
    ui::SetEditText(Send().编辑框_发短信_发送内容, "hi");
    Send().按钮_发短信_提交发短信内容->click();

    ASSERT_EQ(Requests("fdx_tj").size(), 1u);
    EXPECT_EQ(Requests("fdx_tj")[0].Value("id"), "1000");
    EXPECT_EQ(Messages(), std::vector<std::string>{"1|发送内容提交成功等待卡商发送短信"});
}

TEST_F(SendPageTest, SubmitChecksNumberSenderTextAndProjectInThatOrder) {
    struct Case {
        const char* name;
        const char* number;
        bool sender;
        const char* content;
        const char* label;
        std::vector<std::string> messages;
    };
    const char* listed = "[1005]x - {价格}：1.00 - (发短信)";
    const Case cases[] = {
        {"six digits", "138000", true, "hi", listed, {"手机号码错"}},
        {"six digits once spaces are gone", "138 000\u3000", false, "", "", {"手机号码错"}},
        {"seven digits go on to the sender", "1380000", false, "", "", {"请选择发送号码"}},
        {"only spaces to send", "1380000", true, " \u3000 ", "", {"请输入发送内容"}},
        {"no project: silent", "1380000", true, "hi", "", {}},
        {"project 999: silent", "1380000", true, "hi", "[999]x - {价格}：1.00 - (发短信)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseUnlistedSendProject(c.label);
        if (!c.sender) ui::ComboClear(Send().组合框_发送号码);
        ui::SetEditText(Send().编辑框_发短信_获取号码, c.number);
        ui::SetEditText(Send().编辑框_发短信_发送内容, c.content);
        ui::MessageBox::ClearShown();

        Send().按钮_发短信_提交发短信内容->click();

        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(Requests("fdx_tj").empty());
    }
}

TEST_F(SendPageTest, SubmitSendsTheBoxesAsTheyStandAndShowsEveryReply) {
    FillSendProjects({kSendProject});
    Send().按钮_发短信_获取号码->click();
    const std::string number = Number();
    ASSERT_FALSE(number.empty());
    const std::string sender = ui::ComboSelectedText(Send().组合框_发送号码);
    ui::SetEditText(Send().编辑框_发短信_发送内容, "  CANCEL 8812 ");

    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string message;
    };
    const Case cases[] = {
        {"accepted", [] {}, "1|发送内容提交成功等待卡商发送短信"},
        {"already submitted", [] {}, "0|该号码已提交发送内容，请等待发送结果"},
        {"an empty reply is no answer to show", [this] { sim_.ScriptRawReply("fdx_tj", ""); },
         "发送短信结果未知：服务器回复有误。短信可能已提交：请看发短信页的取码状态，再决定是否重新发送。"},
        {"an error page is not shown",
         [this] { sim_.ScriptReply("fdx_tj", "<html><body>502</body></html>", 502); },
         "发送短信结果未知：服务器回复有误。短信可能已提交：请看发短信页的取码状态，再决定是否重新发送。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        sim_.ClearRequests();
        ui::MessageBox::ClearShown();

        Send().按钮_发短信_提交发短信内容->click();

        ASSERT_EQ(Requests("fdx_tj").size(), 1u);
        const sim::LoggedRequest send = Requests("fdx_tj")[0];
        EXPECT_EQ(KeyNames(send),
                  (std::vector<std::string>{"username", "password", "id", "send", "phone", "content"}));
        EXPECT_EQ(send.Value("id"), kSendProject);
        EXPECT_EQ(send.Value("send"), sender);
        EXPECT_EQ(send.Value("phone"), number);
        EXPECT_EQ(send.Value("content"), "  CANCEL 8812 ");
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        ASSERT_EQ(ui::MessageBox::Shown().size(), 1u);
        EXPECT_EQ(ui::MessageBox::Shown()[0].icon, ui::Icon::Question);
        // The result is the worker's business.
        EXPECT_EQ(Status(), "");
        EXPECT_TRUE(Send().按钮_发短信_提交发短信内容->isEnabled());
        EXPECT_TRUE(Window().isEnabled());
    }

    // With no server at all the message says so just the same.
    sim_.Stop();
    ui::MessageBox::ClearShown();
    Send().按钮_发短信_提交发短信内容->click();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"发送短信结果未知：连接服务器失败。短信可能已提交：请看发短信页的"
                                       "取码状态，再决定是否重新发送。"});
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(SendPageTest, SimulatorRefusesAStrangeSenderAndAnEmptyText) {
    FillSendProjects({kSendProject});
    Send().按钮_发短信_获取号码->click();
    ui::ComboAdd(Send().组合框_发送号码, "10690999999");
    ui::ComboSelect(Send().组合框_发送号码, ui::ComboCount(Send().组合框_发送号码) - 1);
    ui::SetEditText(Send().编辑框_发短信_发送内容, "hello");
    Send().按钮_发短信_提交发短信内容->click();
    ui::ComboSelect(Send().组合框_发送号码, 0);
    sim_.ScriptReply("fdx_tj", "0|发送内容不能为空");
    Send().按钮_发短信_提交发短信内容->click();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"0|发送号码错误，请选择该项目的发送号码", "0|发送内容不能为空"}));
}

TEST_F(SendPageTest, HungSendGivesUpAfterFiveSecondsWhileTheWindowKeepsServing) {
    FillSendProjects({kSendProject});
    Send().按钮_发短信_获取号码->click();
    ui::SetEditText(Send().编辑框_发短信_发送内容, "hello");
    sim_.SetHang("fdx_tj", true);
    // Ticks only while the window thread serves events.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &Window(), [&] { ++ticks; });
    ticker.start(50);
    const auto started = std::chrono::steady_clock::now();

    Send().按钮_发短信_提交发短信内容->click();

    const auto waited = std::chrono::steady_clock::now() - started;
    sim_.SetHang("fdx_tj", false);
    EXPECT_GE(waited, std::chrono::milliseconds(4900));
    EXPECT_LT(waited, std::chrono::milliseconds(14000));
    EXPECT_GT(ticks, 20);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"发送短信结果未知：服务器无响应。短信可能已提交：请看发短信页的"
                                       "取码状态，再决定是否重新发送。"});
    EXPECT_TRUE(Window().isEnabled());
    // The status bar's note says it too.
    EXPECT_TRUE(Settle([this] { return Design().状态条1->NoteText() == "发短信：服务器无响应"; }))
        << Design().状态条1->NoteText();
}

TEST_F(SendPageTest, WindowAndButtonAreDisabledWhileAHungTakeOrSendIsInFlight) {
    struct Case {
        const char* name;
        QPushButton* SendPage::*button;
        const char* method;
    };
    const Case cases[] = {
        {"取号", &SendPage::按钮_发短信_获取号码, "yh_qh"},
        {"指定取号", &SendPage::按钮_发短信_指定, "yh_qh"},
        {"发送短信", &SendPage::按钮_发短信_提交发短信内容, "fdx_tj"},
    };
    FillSendProjects({kSendProject});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton* button = Send().*c.button;
        FillPage("13800000001", DateTimeText(clock_.Now()), "没有收到短信");
        ui::SetEditText(Send().编辑框_发短信_指定, "13800000002");
        sim_.ClearRequests();
        sim_.SetHang(c.method, true);
        // Looks at the window once the request waits at the server, then lets it be answered.
        std::optional<bool> windowEnabled;
        std::optional<bool> buttonEnabled;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (Requests(c.method).empty()) return;
            watcher.stop();
            windowEnabled = Window().isEnabled();
            buttonEnabled = button->isEnabled();
            sim_.SetHang(c.method, false);
        });
        watcher.start(5);

        button->click();

        ASSERT_TRUE(windowEnabled.has_value());
        EXPECT_FALSE(*windowEnabled);
        EXPECT_FALSE(*buttonEnabled);
        EXPECT_TRUE(Window().isEnabled());
        EXPECT_TRUE(button->isEnabled());
    }
}

struct DisposalCase {
    const char* name;
    QPushButton* SendPage::*button;
    const char* question;
    const char* method;
};

const DisposalCase kDisposals[] = {
    {"blacklist", &SendPage::按钮_发短信_全部加黑, "拉黑号码", "yh_lh"},
    {"release", &SendPage::按钮_发短信_全部释放, "释放号码", "yh_sf"},
};

TEST_F(SendPageTest, BlacklistAndReleaseEmptyThePageOnlyOnSuccess) {
    FillSendProjects({kSendProject});
    for (const DisposalCase& c : kDisposals) {
        SCOPED_TRACE(c.name);
        QPushButton* button = Send().*c.button;
        const std::string number = SimTakeForSending();
        const std::string takeTime = DateTimeText(clock_.Now());
        FillPage(number, takeTime, "没有收到短信");
        ui::SetEditText(Send().编辑框_发短信_指定, number);
        FillSendFavourites(Window(), Send().ProjectControls());
        sim_.ClearRequests();
        ui::MessageBox::ClearShown();

        ui::MessageBox::SetNextAnswer(ui::Answer::No);
        button->click();
        EXPECT_TRUE(Requests(c.method).empty());
        EXPECT_EQ(Number(), number);

        // Not the holder's project: refused, and the page stays as it was.
        ChooseUnlistedSendProject("[1015]x - {价格}：1.00 - (发短信)");
        button->click();
        EXPECT_EQ(Number(), number);
        EXPECT_EQ(Status(), "没有收到短信");
        EXPECT_EQ(ui::ComboCount(Send().组合框_发送号码), 1);

        FillSendFavourites(Window(), Send().ProjectControls());
        button->click();
        ASSERT_EQ(Requests(c.method).size(), 2u);
        EXPECT_EQ(Requests(c.method)[1].Value("id"), kSendProject);
        EXPECT_EQ(Requests(c.method)[1].Value("phone"), number);

        const std::vector<ui::ShownMessage> shown = ui::MessageBox::Shown();
        ASSERT_EQ(shown.size(), 4u);
        for (size_t confirm : {0u, 1u, 3u}) {
            EXPECT_EQ(shown[confirm].text, c.question);
            EXPECT_EQ(shown[confirm].buttons, ui::Buttons::YesNo);
            EXPECT_EQ(shown[confirm].icon, ui::Icon::None);
        }
        EXPECT_TRUE(shown[2].text.starts_with("0|")) << shown[2].text;
        EXPECT_EQ(shown[2].icon, ui::Icon::Question);

        for (const std::string& box : {Number(), ui::EditText(Send().编辑框_发短信_指定), Content(),
                                       ReportedSms(), TakeTime(), Status()})
            EXPECT_EQ(box, "");
        EXPECT_EQ(ui::ComboCount(Send().组合框_发送号码), 0);
        EXPECT_EQ(Region(), "号码归属地: 广东");
        EXPECT_EQ(Detail(), "没有收到短信 [q]");
    }
}

TEST_F(SendPageTest, PickingAProjectOffersTheSenderNumbersOfEveryLineWithItsName) {
    Send().SendProjectLines().Set(
        "A2(发送号码:10690001#10690002)\r\nB(发送号码:10690003)\r\nA(发送号码:10690004)\r\n");
    QComboBox* projects = Send().组合框_发短信_项目列表;
    ui::ComboClear(projects);
    for (const char* label : {"[1011]A2 - {价格}：1.00 - (发短信)", "[1012]B - {价格}：1.00 - (发短信)",
                              "[1013]A - {价格}：1.00 - (发短信)", kNoSendProjects})
        ui::ComboAdd(projects, label);
    ui::ComboClear(Send().组合框_发送号码);
    ui::ComboAdd(Send().组合框_发送号码, "untouched");

    // A selection by the program is not a pick.
    ui::ComboSelect(projects, 2);
    EXPECT_EQ(DropDownItems(Send().组合框_发送号码), std::vector<std::string>{"untouched"});

    struct Case {
        const char* name;
        int index;
        std::vector<std::string> senders;
    };
    const Case cases[] = {
        {"A brings A2's numbers first", 2, {"10690001", "10690002", "10690004"}},
        {"B alone", 1, {"10690003"}},
        {"a placeholder leaves them", 3, {"10690003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        projects->setCurrentIndex(c.index);
        Q_EMIT projects->activated(c.index);
        EXPECT_EQ(DropDownItems(Send().组合框_发送号码), c.senders);
        EXPECT_EQ(ui::ComboSelectedIndex(Send().组合框_发送号码), 0);
    }
}

TEST_F(SendPageTest, CopyButtonsCopyTheNumberAlwaysAndTheSmsWhenThereIsOne) {
    ui::SetClipboardText("before");
    Send().按钮_发短信_复制短信->click();
    EXPECT_EQ(ui::ClipboardText(), "before");
    Send().按钮_发短信_复制手机号码->click();
    EXPECT_EQ(ui::ClipboardText(), "");

    ui::SetEditText(Send().编辑框_发短信_获取号码, "13800000001");
    ui::SetEditText(Send().编辑框_发短信_短信内容, "短信发送成功");
    Send().按钮_发短信_复制手机号码->click();
    EXPECT_EQ(ui::ClipboardText(), "13800000001");
    Send().按钮_发短信_复制短信->click();
    EXPECT_EQ(ui::ClipboardText(), "短信发送成功");
}

}  // namespace
}  // namespace lz::test
