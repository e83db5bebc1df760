#include "records/PagedViewLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/Accessibility.h"
#include "ui/InputKind.h"
#include "window/DesignWidgets.h"

namespace lz {

PagedView PlacePagedView(QWidget* page, const PagedViewNames& n,
                         const std::vector<ui::ColumnLayout>& columns) {
    using namespace design;
    PagedView v;
    Label(page, "", "数量：", QRect(8, 12, 42, 22));
    v.count = Label(page, n.count, "0", QRect(50, 12, 90, 22));
    Label(page, "", n.totalCaption, QRect(150, 12, 70, 22));
    v.total = Label(page, n.total, "0", QRect(220, 12, 110, 22));
    v.search = Edit(page, n.search, "", QRect(450, 12, 170, 22));
    CaptionFor(v.search, "项目ID/手机号：", QRect(340, 12, 110, 22));
    ui::SetInputKind(v.search, ui::InputKind::WholeNumber);
    v.searchButton = Button(page, n.searchButton, "查询", QRect(628, 9, 70, 27));
    v.list = List(page, n.list, columns, QRect(4, 42, 1009, 396));
    v.refresh = Button(page, n.refresh, " 刷新 >", QRect(200, 446, 90, 28));
    v.first = Button(page, n.first, "首页", QRect(296, 446, 70, 28));
    v.previous = Button(page, n.previous, "<< 上一页 ", QRect(372, 446, 90, 28));
    v.pageLabel = Label(page, n.pageLabel, "0/0", QRect(468, 449, 80, 22));
    v.pageLabel->setAlignment(Qt::AlignCenter);
    v.next = Button(page, n.next, " 下一页 >>", QRect(554, 446, 90, 28));
    v.last = Button(page, n.last, "尾页", QRect(650, 446, 70, 28));
    v.progress = PageProgressBar(page, n.progress);
    // The arrows of the captions are drawings, not words.
    ui::NameControl(v.refresh, QStringLiteral("刷新"));
    ui::NameControl(v.previous, QStringLiteral("上一页"));
    ui::NameControl(v.next, QStringLiteral("下一页"));
    return v;
}

}  // namespace lz
