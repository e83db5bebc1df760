#pragma once

namespace lz {

class MainWindow;

// The project drop-downs of the 取号 and 发短信 pages, with the sender numbers of the
// send projects.

// Worker threads: the user's favourites, newest last in the reply, listed newest first.
void FillTakeFavourites(MainWindow& window);
void FillSendFavourites(MainWindow& window);
// Window thread: catalogue matches of the page's search box, in reply order.
void SearchTakeProjects(MainWindow& window);
void SearchSendProjects(MainWindow& window);

void WireProjectFavourites(MainWindow& window);

}  // namespace lz
