#include "window/DesignWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/Accessibility.h"
#include "ui/PlainLabel.h"
#include "ui/Text.h"

namespace lz::design {
namespace {

template <class W>
W* Place(W* widget, const char* name, QRect geometry) {
    if (name && *name) widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

QPushButton* Button(QWidget* parent, const char* name, const std::string& caption, QRect geometry) {
    return Place(new QPushButton(ui::WithMnemonic(ui::Q(caption)), parent), name, geometry);
}

QLabel* Label(QWidget* parent, const char* name, const std::string& caption, QRect geometry) {
    return Place(ui::PlainLabel(ui::Q(caption), parent), name, geometry);
}

QLabel* CaptionFor(QWidget* control, const std::string& caption, QRect geometry) {
    QLabel* label = Label(control->parentWidget(), "", caption, geometry);
    ui::TieCaption(label, control);
    return label;
}

QLineEdit* Edit(QWidget* parent, const char* name, const std::string& text, QRect geometry) {
    return Place(new QLineEdit(ui::Q(text), parent), name, geometry);
}

QPlainTextEdit* MultiLineEdit(QWidget* parent, const char* name, QRect geometry) {
    auto* box = Place(new QPlainTextEdit(parent), name, geometry);
    // A tab typed into a box of the design is never content: Tab goes on to the next control.
    box->setTabChangesFocus(true);
    return box;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const std::string& caption, QRect geometry) {
    return Place(new QCheckBox(ui::Q(caption), parent), name, geometry);
}

QComboBox* DropDown(QWidget* parent, const char* name, const std::vector<std::string>& entries,
                    QRect geometry) {
    auto* combo = Place(new QComboBox(parent), name, geometry);
    for (const std::string& entry : entries) combo->addItem(ui::Q(entry));
    if (!entries.empty()) combo->setCurrentIndex(0);
    return combo;
}

ui::ReportList* List(QWidget* parent, const char* name, const std::vector<ui::ColumnLayout>& columns,
                     QRect geometry) {
    return Place(new ui::ReportList(columns, parent), name, geometry);
}

QProgressBar* PageProgressBar(QWidget* page, const char* name) {
    auto* bar = Place(new QProgressBar(page), name, QRect(204, 148, 591, 16));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->hide();
    bar->raise();
    return bar;
}

}  // namespace lz::design
