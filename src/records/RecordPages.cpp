#include "records/RecordPages.h"

#include <QAction>
#include <QObject>
#include <QPushButton>

#include "records/FundsRecordLists.h"
#include "records/PagedRecordView.h"
#include "ui/Controls.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

constexpr int kSmsNumberColumn = 3;
constexpr int kSmsTextColumn = 6;

// The two paged views with the search flag they share; lives as long as the window.
class RecordPages : public QObject {
public:
    explicit RecordPages(MainWindow& window)
        : QObject(&window),
          sms(window,
              {window.Design().超级列表框_短信明细, window.Design().透明标签32, window.Design().透明标签34,
               window.Design().编辑框_短信明细_搜索, window.Design().透明标签_短信明细_页数,
               window.Design().进度条4},
              {"yh_mx", "yh_mx_s"}, searchFlag),
          referral(window,
                   {window.Design().超级列表框_推荐人明细, window.Design().透明标签32_推荐人,
                    window.Design().透明标签34_推荐人, window.Design().编辑框_推荐人明细_搜索,
                    window.Design().透明标签_推荐人明细_页数, window.Design().进度条6},
                   {"tj_mx", "tj_mx_s"}, searchFlag) {}

    RecordSearchFlag searchFlag;
    PagedRecordView sms;
    PagedRecordView referral;
};

struct PagedViewButtons {
    QPushButton* refresh;
    QPushButton* search;
    QPushButton* first;
    QPushButton* previous;
    QPushButton* next;
    QPushButton* last;
};

void WireButtons(QObject* context, PagedRecordView& view, const PagedViewButtons& b) {
    QObject::connect(b.refresh, &QPushButton::clicked, context, [&view] { view.Refresh(); });
    QObject::connect(b.search, &QPushButton::clicked, context, [&view] { view.Search(); });
    QObject::connect(b.first, &QPushButton::clicked, context, [&view] { view.FirstPage(); });
    QObject::connect(b.previous, &QPushButton::clicked, context, [&view] { view.PreviousPage(); });
    QObject::connect(b.next, &QPushButton::clicked, context, [&view] { view.NextPage(); });
    QObject::connect(b.last, &QPushButton::clicked, context, [&view] { view.LastPage(); });
}

// Menu items that switch to a paged view's page and refresh it.
void ShowAndRefresh(MainWindow& window, MainWindowDesign::Page page, PagedRecordView& view) {
    window.ShowPage(page);
    view.Refresh();
    ui::SetFocusTo(window.Design().超级按钮_启动服务5);
}

// Copies a cell of the selected SMS record, when that row is a record.
void CopySmsRecordCell(MainWindow& window, int column) {
    ui::ReportList* list = window.Design().超级列表框_短信明细;
    const int row = ui::ListSelectedRow(list);
    if (ui::ListCell(list, row, 0).empty()) return;
    ui::SetClipboardText(ui::ListCell(list, row, column));
}

}  // namespace

void WireRecordPages(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    auto* pages = new RecordPages(window);
    MainWindow* w = &window;

    WireButtons(pages, pages->sms,
                {d.超级按钮_短信明细_刷新, d.按钮_短信明细_搜索, d.超级按钮_短信明细_首页,
                 d.超级按钮_短信明细_上一页, d.超级按钮_短信明细_下一页, d.超级按钮_短信明细_尾页});
    WireButtons(pages, pages->referral,
                {d.超级按钮_推荐人明细_刷新, d.按钮_推荐人明细_搜索, d.超级按钮_推荐人明细_首页,
                 d.超级按钮_推荐人明细_上一页, d.超级按钮_推荐人明细_下一页, d.超级按钮_推荐人明细_尾页});

    const MainWindowMenus& m = d.menus;
    QObject::connect(m.资金操作.提现记录, &QAction::triggered, pages, [w] { ShowWithdrawalRecords(*w); });
    QObject::connect(m.资金操作.短信记录, &QAction::triggered, pages,
                     [w, pages] { ShowAndRefresh(*w, MainWindowDesign::kSmsRecordPage, pages->sms); });
    QObject::connect(m.资金操作.推荐人奖励明细, &QAction::triggered, pages, [w, pages] {
        ShowAndRefresh(*w, MainWindowDesign::kReferralRecordPage, pages->referral);
    });

    QObject::connect(m.资金明细复制.复制手机号码, &QAction::triggered, pages,
                     [w] { CopySmsRecordCell(*w, kSmsNumberColumn); });
    QObject::connect(m.资金明细复制.复制短信内容, &QAction::triggered, pages,
                     [w] { CopySmsRecordCell(*w, kSmsTextColumn); });
    QObject::connect(m.提现刷新.刷新, &QAction::triggered, pages, [w] { ShowWithdrawalRecords(*w); });
}

}  // namespace lz
