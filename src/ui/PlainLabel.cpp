#include "ui/PlainLabel.h"

#include <QLabel>

namespace lz::ui {

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

}  // namespace lz::ui
