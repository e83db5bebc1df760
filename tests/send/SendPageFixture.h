#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "catalogue/ProjectFavourites.h"
#include "numbers/DateTimeText.h"
#include "numbers/NumberPageFixture.h"
#include "send/SendPage.h"
#include "send/SendResultWorker.h"
#include "support/PageOf.h"
#include "ui/EditMoment.h"

namespace lz::test {

// The 发短信 page of a window that is built but not shown: no background loop runs unless
// a test starts one, and the page's handlers run on the window thread as the user's
// clicks would run them.
class SendPageFixture : public NumberPageFixture {
protected:
    static constexpr const char* kSendProject = "1005";

    SendPageFixture() {
        sim_.WithState([](sim::SimState& state) { state.numbers.sendResultDelay.reset(); });
        FillRegionDropDown(Send().组合框_地区1);
    }

    // The page; a worker may ask for it too.
    SendPage& Send() { return send_; }

    using NumberPageFixture::StartLoop;
    // Starts one of this page's endless loops and returns once it waits for the first time.
    void StartLoop(void (*loop)(SendPage&)) {
        SendPage* page = &Send();
        Window().StartLoop([page, loop] { loop(*page); });
        ASSERT_TRUE(clock_.WaitForSleepers(1));
    }

    // The send favourites as the page fills them, with the first one chosen.
    void FillSendProjects(std::initializer_list<const char*> ids) {
        AddFavourites(ids);
        FillSendFavourites(Window(), Send().ProjectControls());
        ASSERT_TRUE(Window().isEnabled());
    }

    // A drop-down entry for a project the catalogue does not know, with one sender number.
    void ChooseUnlistedSendProject(const std::string& label) {
        ui::ComboClear(Send().组合框_发短信_项目列表);
        if (!label.empty()) ui::ComboAdd(Send().组合框_发短信_项目列表, label);
        ui::ComboSelect(Send().组合框_发短信_项目列表, 0);
        ui::ComboClear(Send().组合框_发送号码);
        ui::ComboAdd(Send().组合框_发送号码, "106900000001");
        ui::ComboSelect(Send().组合框_发送号码, 0);
    }

    // The page's own boxes, in the order of the design.
    std::string Number() { return ui::EditText(Send().编辑框_发短信_获取号码); }
    std::string Region() { return ui::LabelText(Send().透明标签_发短信_号码所属); }
    std::string TakeTime() { return ui::EditText(Send().编辑框_发短信_取号时间); }
    std::string Status() { return ui::EditText(Send().编辑框_发短信_取码状态); }
    std::string Detail() { return ui::LabelText(Send().透明标签40); }
    std::string ReportedSms() { return ui::EditText(Send().编辑框_发短信_短信内容); }
    std::string Content() { return ui::EditText(Send().编辑框_发短信_发送内容); }

    // Fills every box of the page, as after a take, a send and some polls.
    void FillPage(const std::string& number, const std::string& takeTime, const std::string& status = "") {
        ui::SetEditText(Send().编辑框_发短信_获取号码, number);
        ui::SetLabelText(Send().透明标签_发短信_号码所属, "号码归属地: 广东");
        // With the moment a take at that time would have kept beside it.
        ui::SetEditTextAndMoment(Send().编辑框_发短信_取号时间, takeTime, ParseDateTimeText(takeTime));
        ui::SetEditText(Send().编辑框_发短信_取码状态, status);
        ui::SetLabelText(Send().透明标签40, "没有收到短信 [q]");
        ui::SetEditText(Send().编辑框_发短信_短信内容, "卡商处理中");
        ui::SetEditText(Send().编辑框_发短信_发送内容, "hello");
    }

    // A number of the send project, really taken from the simulator's pool.
    std::string SimTakeForSending() { return SimTake(kSendProject); }

    SendPage& send_ = PageOf<SendPage>(Window());
};

}  // namespace lz::test
