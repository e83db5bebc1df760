#pragma once

class QComboBox;
class QLineEdit;

namespace lz {

class MainWindow;
class SharedText;

// The project drop-downs of the 取号 and 发短信 pages, with the sender numbers of the
// send projects.

// The controls of the page that offers the receive projects: its drop-down and the search
// box beside it.
struct TakeProjectControls {
    QComboBox* projects;
    QLineEdit* search;
};

// The controls of the page that offers the send projects, and the name fields (field 1)
// of the projects its drop-down lists, in drop-down order, each followed by CR LF.
struct SendProjectControls {
    QComboBox* projects;
    QComboBox* senders;
    QLineEdit* search;
    SharedText& projectLines;
};

// Worker threads: the user's favourites, newest last in the reply, listed newest first.
void FillTakeFavourites(MainWindow& window, const TakeProjectControls& page);
void FillSendFavourites(MainWindow& window, const SendProjectControls& page);
// Window thread: catalogue matches of the page's search box, in reply order.
void SearchTakeProjects(MainWindow& window, const TakeProjectControls& page);
void SearchSendProjects(MainWindow& window, const SendProjectControls& page);

}  // namespace lz
