#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace lz::ui {

// Every label of the program is made here. Labels show server and user texts, and Qt would
// take any of them that looks like markup for rich text: a reply that arrived over plain
// HTTP could then restyle the window or load images. A label shows its text as it is.
QLabel* PlainLabel(const QString& text, QWidget* parent);

}  // namespace lz::ui
