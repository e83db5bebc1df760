#pragma once

#include "window/WorkflowPage.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// Page 0 of 高级选择夹1, 项目列表: the catalogue, its search, the favourites view, the row
// menus that add and remove favourites, and 添加项目 for project applications. Controls
// carry their design names. All its work runs on the window thread.
class ProjectListPage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 0;

    // Builds the page, adds it to the window and gives the toolbar button 项目列表 its
    // refresh.
    explicit ProjectListPage(MainWindow& window);

    ui::ReportList* 超级列表框_项目列表_收短信;
    QLineEdit* 编辑框_项目列表_收短信_搜索项目;
    QPushButton* 按钮_项目列表_收短信_搜索;
    QPushButton* 按钮_项目列表_收短信_刷新;
    QCheckBox* 选择框_已收藏项目列表;
    QPushButton* 超级按钮1;
    QProgressBar* 进度条1;
    struct {
        QMenu* menu;
        QAction* 收藏;
    } 短信收藏项目;
    struct {
        QMenu* menu;
        QAction* 取消收藏;
    } 取消收藏项目;
};

// Unticks 查看已收藏项目列表 and lists the whole catalogue.
void RefreshProjectList(ProjectListPage& page);
// Lists the catalogue entries that match the search box, sent exactly as typed.
void SearchProjectList(ProjectListPage& page);
// Lists the user's favourites, all marked "√".
void ShowFavouriteProjects(ProjectListPage& page);
// 收藏(S): the selected project becomes a favourite.
void AddFavouriteProject(ProjectListPage& page);
// 取消收藏(A): the selected project stops being a favourite and leaves the list.
void RemoveFavouriteProject(ProjectListPage& page);

}  // namespace lz
