#include "ui/PartedStatusBar.h"

#include <QLabel>

#include "ui/PlainLabel.h"
#include "ui/Text.h"

namespace lz::ui {

PartedStatusBar::PartedStatusBar(const std::vector<int>& widths, QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (int width : widths) {
        QLabel* part = PlainLabel(QString(), this);
        part->setFixedWidth(width);
        addWidget(part);
        parts_.push_back(part);
    }
}

std::string PartedStatusBar::PartText(int part) const {
    if (part < 0 || part >= PartCount()) return {};
    return S(parts_[part]->text());
}

void PartedStatusBar::SetPartText(int part, const std::string& text) {
    if (part < 0 || part >= PartCount()) return;
    parts_[part]->setText(ShownText(text));
}

}  // namespace lz::ui
