#pragma once

#include <QApplication>
#include <QLabel>

namespace lz {

// While a login waits for the server the window says so, above the boxes, and the pointer
// shows it is busy: the window takes no input meanwhile and would otherwise look dead.
class WaitingNote {
public:
    WaitingNote(QLabel* label, const char* text) : label_(label) {
        label_->setText(QString::fromUtf8(text));
        label_->show();
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~WaitingNote() {
        QApplication::restoreOverrideCursor();
        label_->hide();
        label_->clear();
    }
    WaitingNote(const WaitingNote&) = delete;
    WaitingNote& operator=(const WaitingNote&) = delete;

private:
    QLabel* label_;
};

}  // namespace lz
