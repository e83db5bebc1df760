#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lz {

class OwnDockingPage;
class PublicDockingPage;

namespace ui {
class ReportList;
}

namespace docking {

// Whether a 项目名称 cell contains the keyword: ASCII letters match regardless of case,
// everything else exactly, and a hit starts only at a character boundary. An empty keyword
// is in every non-empty cell and in no empty one.
bool NameContains(std::string_view cell, std::string_view keyword);

// The first row from start on (FindRowForward) or back from start (FindRowBackward) whose
// 项目名称 contains the keyword; at most as many rows are tried as the list has, and there
// is no wrap-around at either end.
std::optional<int> FindRowForward(ui::ReportList* list, std::string_view keyword, int start);
std::optional<int> FindRowBackward(ui::ReportList* list, std::string_view keyword, int start);

// The find buttons. 关键字查找 searches its page's list forward from the first row;
// 查找下一个 and 查找上一个 (public page) move the pages' shared FindPosition by one and search
// from there. A hit selects the row, scrolls it into view, focuses the list and becomes
// FindPosition; no hit says "找不到：" with the keyword.
void FindOwnDocking(OwnDockingPage& page);
void FindPublicDocking(PublicDockingPage& page);
void FindNextPublicDocking(PublicDockingPage& page);
void FindPreviousPublicDocking(PublicDockingPage& page);

}  // namespace docking
}  // namespace lz
