#include "ui/PartedStatusBar.h"

#include <QLabel>
#include <algorithm>

#include "ui/PlainLabel.h"
#include "ui/ReadableColour.h"
#include "ui/Text.h"

namespace lz::ui {
namespace {

// Room kept between the last part's text and the note, and after the note.
constexpr int kNoteGap = 12;

}  // namespace

PartedStatusBar::PartedStatusBar(const std::vector<int>& widths, QWidget* parent)
    : QStatusBar(parent), note_(PlainLabel(QString(), this)) {
    setSizeGripEnabled(false);
    for (int width : widths) {
        QLabel* part = PlainLabel(QString(), this);
        part->setFixedWidth(width);
        addWidget(part);
        parts_.push_back(part);
    }
    // Not a widget of the bar's own layout: a temporary message of QStatusBar would hide
    // every part, and a permanent widget would sit after the fixed parts, which already
    // reach past the edge of a fixed-size window. The note lies over the free end of the
    // last part instead, and never over its text.
    note_->setObjectName(QStringLiteral("note"));
    ShowTextInColour(note_, kWarningHue);
    note_->hide();
}

std::string PartedStatusBar::PartText(int part) const {
    if (part < 0 || part >= PartCount()) return {};
    return S(parts_[part]->text());
}

void PartedStatusBar::SetPartText(int part, const std::string& text) {
    if (part < 0 || part >= PartCount()) return;
    parts_[part]->setText(ShownText(text));
    PlaceNote();
}

void PartedStatusBar::SetNote(const std::string& text) {
    if (text == noteText_) return;
    noteText_ = text;
    PlaceNote();
}

void PartedStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    PlaceNote();
}

void PartedStatusBar::PlaceNote() {
    if (noteText_.empty()) {
        note_->clear();
        note_->hide();
        return;
    }
    // The bar may be wider than its window: the note ends where the window shows the bar.
    int right = width();
    if (const QWidget* window = parentWidget()) right = std::min(right, window->width() - x());
    right -= kNoteGap;
    int left = kNoteGap;
    int top = 0;
    int height = this->height();
    if (!parts_.empty()) {
        const QLabel* last = parts_.back();
        left = last->x() + last->fontMetrics().horizontalAdvance(last->text()) + kNoteGap;
        top = last->y();
        height = last->height();
    }
    const QString full = ShownText(noteText_);
    const QString shown = note_->fontMetrics().elidedText(full, Qt::ElideRight, std::max(0, right - left));
    note_->setText(shown);
    note_->setToolTip(shown == full ? QString() : full);
    const int width = note_->fontMetrics().horizontalAdvance(shown);
    note_->setGeometry(right - width, top, width, height);
    note_->show();
    note_->raise();
}

}  // namespace lz::ui
