#pragma once

namespace lz {

class MainWindow;

// The 项目列表 page: the catalogue, its search, the favourites view and the row menus that
// add and remove favourites. All run on the window thread.

// Unticks 查看已收藏项目列表 and lists the whole catalogue.
void RefreshProjectList(MainWindow& window);
// Lists the catalogue entries that match the search box, sent exactly as typed.
void SearchProjectList(MainWindow& window);
// Lists the user's favourites, all marked "√".
void ShowFavouriteProjects(MainWindow& window);
// 收藏(S): the selected project becomes a favourite.
void AddFavouriteProject(MainWindow& window);
// 取消收藏(A): the selected project stops being a favourite and leaves the list.
void RemoveFavouriteProject(MainWindow& window);

void WireProjectListPage(MainWindow& window);

}  // namespace lz
