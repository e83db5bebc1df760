#pragma once

class QLineEdit;
class QPushButton;
class QWidget;

namespace lz::docking {

// The find row of both docking pages: caption, keyword box and three buttons, placed at the
// top right of the page.
struct FindRow {
    QLineEdit* box;
    QPushButton* find;
    QPushButton* next;
    QPushButton* previous;
};

FindRow PlaceFindRow(QWidget* page, const char* box, const char* find, const char* next,
                     const char* previous);

}  // namespace lz::docking
