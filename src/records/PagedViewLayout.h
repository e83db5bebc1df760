#pragma once

#include <vector>

#include "ui/ReportList.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace lz {

// Design names of a paged record view's controls, in the order they are placed.
struct PagedViewNames {
    const char* list;
    const char* count;
    const char* total;
    const char* totalCaption;
    const char* search;
    const char* searchButton;
    const char* refresh;
    const char* first;
    const char* previous;
    const char* pageLabel;
    const char* next;
    const char* last;
    const char* progress;
};

// The controls of a paged record view as placed on its page.
struct PagedView {
    ui::ReportList* list;
    QLabel* count;
    QLabel* total;
    QLineEdit* search;
    QPushButton* searchButton;
    QPushButton* refresh;
    QPushButton* first;
    QPushButton* previous;
    QLabel* pageLabel;
    QPushButton* next;
    QPushButton* last;
    QProgressBar* progress;
};

// Places the counts and the search row above the list and the paging row below it, as both
// paged record pages (短信明细, 推荐人明细) have them.
PagedView PlacePagedView(QWidget* page, const PagedViewNames& n,
                         const std::vector<ui::ColumnLayout>& columns);

}  // namespace lz
