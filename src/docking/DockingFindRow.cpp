#include "docking/DockingFindRow.h"

#include <QLineEdit>
#include <QPushButton>

#include "window/DesignWidgets.h"

namespace lz::docking {

FindRow PlaceFindRow(QWidget* page, const char* box, const char* find, const char* next,
                     const char* previous) {
    QLineEdit* keyword = design::Edit(page, box, "", QRect(514, 12, 180, 22));
    design::CaptionFor(keyword, "搜索项目/ID:", QRect(430, 12, 84, 22));
    return {keyword, design::Button(page, find, "关键字查找", QRect(702, 9, 90, 27)),
            design::Button(page, next, "查找下一个", QRect(798, 9, 90, 27)),
            design::Button(page, previous, "查找上一个", QRect(894, 9, 90, 27))};
}

}  // namespace lz::docking
