#include "records/PagedRecordView.h"

#include <QPushButton>

#include "records/RecordListFill.h"
#include "service/Call.h"
#include "service/TextOps.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"
#include "window/BusyIndication.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

constexpr const char* kNoRecordsLabel = "0/0";
constexpr const char* kNoRecordsCount = "0";

}  // namespace

PagedRecordView::PagedRecordView(MainWindow& window, const PagedView& controls, Methods methods,
                                 RecordSearchFlag& searchFlag)
    : window_(window), controls_(controls), methods_(std::move(methods)), searchFlag_(searchFlag) {}

void PagedRecordView::WireButtons(QObject* context) {
    QObject::connect(controls_.refresh, &QPushButton::clicked, context, [this] { Refresh(); });
    QObject::connect(controls_.searchButton, &QPushButton::clicked, context, [this] { Search(); });
    QObject::connect(controls_.first, &QPushButton::clicked, context, [this] { FirstPage(); });
    QObject::connect(controls_.previous, &QPushButton::clicked, context, [this] { PreviousPage(); });
    QObject::connect(controls_.next, &QPushButton::clicked, context, [this] { NextPage(); });
    QObject::connect(controls_.last, &QPushButton::clicked, context, [this] { LastPage(); });
}

void PagedRecordView::ShowAndRefresh(QWidget* page) {
    window_.ShowPage(page);
    Refresh();
    ui::SetFocusTo(window_.Design().超级按钮_启动服务5);
}

void PagedRecordView::Refresh() {
    searchFlag_.value = 0;
    ui::SetEditText(controls_.search, "");
    BeginLoad();
    const RecordPage page = RequestAndFill(methods_.plain, {});
    ShowLabels(page, "1/" + PageCountText(LeadingInteger(page.count)));
    EndLoad();
}

void PagedRecordView::Search() {
    BeginLoad();
    const RecordPage page = RequestAndFill(methods_.search, {{"n", ui::EditText(controls_.search)}});
    ShowLabels(page, "1/" + PageCountText(LeadingInteger(page.count)));
    if (page.found) searchFlag_.value = 1;
    EndLoad();
}

void PagedRecordView::FirstPage() {
    BeginLoad();
    const auto [method, params] = PagingRequest();
    const RecordPage page = RequestAndFill(method, params);
    ShowLabels(page, "1/" + PageCountText(LeadingInteger(page.count)));
    EndLoad();
}

void PagedRecordView::PreviousPage() {
    const std::string label = ui::LabelText(controls_.pageLabel);
    const long long current = LeadingInteger(TextBefore(label, "/"));
    if (current <= 1) {
        ui::MessageBox::Info("当前已是最前一页", &window_);
        return;
    }
    const std::string asked = std::to_string(current - 1);
    BeginLoad();
    ui::SetLabelText(controls_.pageLabel, asked + "/" + TextAfterLast(label, "/"));
    auto [method, params] = PagingRequest();
    params.emplace_back("y", asked);
    RequestAndFill(method, params);
    EndLoad();
}

void PagedRecordView::NextPage() {
    const std::string label = ui::LabelText(controls_.pageLabel);
    const long long current = LeadingInteger(TextBefore(label, "/"));
    const std::string pages = TextAfterLast(label, "/");
    if (current >= LeadingInteger(pages)) {
        ui::MessageBox::Info("当前已是最后一页", &window_);
        return;
    }
    const std::string asked = std::to_string(current + 1);
    BeginLoad();
    ui::SetLabelText(controls_.pageLabel, asked + "/" + pages);
    auto [method, params] = PagingRequest();
    params.emplace_back("y", asked);
    RequestAndFill(method, params);
    EndLoad();
}

void PagedRecordView::LastPage() {
    // The page count as the label shows it, even when the records have changed since.
    const std::string pages = TextAfterLast(ui::LabelText(controls_.pageLabel), "/");
    BeginLoad();
    auto [method, params] = PagingRequest();
    params.emplace_back("y", pages);
    const RecordPage page = RequestAndFill(method, params);
    ShowLabels(page, pages + "/" + pages);
    EndLoad();
}

std::pair<std::string, ServiceParams> PagedRecordView::PagingRequest() const {
    if (searchFlag_.value == 1) return {methods_.search, {{"n", ui::EditText(controls_.search)}}};
    return {methods_.plain, {}};
}

void PagedRecordView::BeginLoad() {
    ui::ListDeleteAll(controls_.list);
    BeginBusy(window_, controls_.progress);
}

RecordPage PagedRecordView::RequestAndFill(const std::string& method, const ServiceParams& params) {
    RecordPage page = ParseRecordPage(Call(method, {.params = params, .wait = ui::WithoutFreezing}).text);
    AppendNumberedRows(controls_.list, page.rows);
    return page;
}

void PagedRecordView::EndLoad() {
    EndBusy(window_, controls_.progress);
}

void PagedRecordView::ShowLabels(const RecordPage& page, const std::string& pageLabel) {
    if (!page.found) {
        ui::SetLabelText(controls_.count, kNoRecordsCount);
        ui::SetLabelText(controls_.total, kNoRecordsCount);
        ui::SetLabelText(controls_.pageLabel, kNoRecordsLabel);
        return;
    }
    ui::SetLabelText(controls_.count, ui::S(ui::ShownText(page.count)));
    ui::SetLabelText(controls_.total, ui::S(ui::ShownText(page.total)));
    ui::SetLabelText(controls_.pageLabel, pageLabel);
}

}  // namespace lz
