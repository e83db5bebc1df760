#include "docking/DockingFind.h"

#include <QLineEdit>
#include <algorithm>

#include "docking/DockingRecords.h"
#include "docking/OwnDockingPage.h"
#include "docking/PublicDockingPage.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/ReportList.h"
#include "window/MainWindow.h"

namespace lz::docking {
namespace {

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool RowMatches(ui::ReportList* list, int row, std::string_view keyword) {
    return NameContains(ui::ListCell(list, row, kNameColumn), keyword);
}

enum class Direction { Forward, Backward };

// Runs one find and shows its outcome; a hit becomes the find position.
void FindAndShow(MainWindow& window, ui::ReportList* list, QLineEdit* box, Direction direction, int start,
                 int& position) {
    const std::string keyword = ui::EditText(box);
    const std::optional<int> hit = direction == Direction::Forward ? FindRowForward(list, keyword, start)
                                                                   : FindRowBackward(list, keyword, start);
    if (!hit) {
        ui::MessageBox::Show("找不到：" + keyword, ui::MessageBox::kDefaultTitle, ui::Buttons::Ok,
                             ui::Icon::None, &window);
        return;
    }
    ui::ListSelectRow(list, *hit);
    ui::SetFocusTo(list);
    position = *hit;
}

}  // namespace

bool NameContains(std::string_view cell, std::string_view keyword) {
    if (cell.empty()) return false;
    if (keyword.empty()) return true;
    // Texts are UTF-8, where every byte of a multi-byte character is above 0x7F: a match
    // can only start at a character boundary, and folding never touches such a byte (as it
    // would the second byte of a GBK character).
    const auto same = [](char a, char b) { return FoldAscii(a) == FoldAscii(b); };
    return std::search(cell.begin(), cell.end(), keyword.begin(), keyword.end(), same) != cell.end();
}

std::optional<int> FindRowForward(ui::ReportList* list, std::string_view keyword, int start) {
    const int rows = ui::ListRowCount(list);
    int row = start;
    for (int tried = 0; tried < rows; ++tried) {
        if (RowMatches(list, row, keyword)) return row;
        if (row == rows) break;
        ++row;
    }
    return std::nullopt;
}

std::optional<int> FindRowBackward(ui::ReportList* list, std::string_view keyword, int start) {
    const int rows = ui::ListRowCount(list);
    int row = start;
    for (int tried = 0; tried < rows; ++tried) {
        if (RowMatches(list, row, keyword)) return row;
        if (row == 0) break;
        --row;
    }
    return std::nullopt;
}

void FindOwnDocking(OwnDockingPage& page) {
    FindAndShow(page.Window(), page.超级列表框_专属列表, page.编辑框_公开搜索1, Direction::Forward, 0,
                page.FindPosition());
}

void FindPublicDocking(PublicDockingPage& page) {
    FindAndShow(page.Window(), page.超级列表框_公开专属列表, page.编辑框_公开搜索, Direction::Forward, 0,
                page.FindPosition());
}

void FindNextPublicDocking(PublicDockingPage& page) {
    const int start = ++page.FindPosition();
    FindAndShow(page.Window(), page.超级列表框_公开专属列表, page.编辑框_公开搜索, Direction::Forward, start,
                page.FindPosition());
}

void FindPreviousPublicDocking(PublicDockingPage& page) {
    const int start = --page.FindPosition();
    FindAndShow(page.Window(), page.超级列表框_公开专属列表, page.编辑框_公开搜索, Direction::Backward, start,
                page.FindPosition());
}

}  // namespace lz::docking
