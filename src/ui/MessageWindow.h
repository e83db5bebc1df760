#pragma once

#include <QDialog>
#include <QMargins>
#include <QString>

#include "ui/MessageBox.h"

class QDialogButtonBox;
class QTextEdit;

namespace lz::ui {

// The window of one message. Its text may be a server's refusal of any length and shape,
// so it is shown as plain text that wraps, inside a word too when a word is longer than
// a line, and the window never grows past the available area of its screen: what does
// not fit scrolls, and the buttons stay in view.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    MessageWindow(const QString& title, const QString& text, Buttons buttons, Icon icon, QWidget* parent);

    QString Text() const;
    // Shows the window modally; closing it without a button gives the answer of the
    // button that stands for "no".
    Answer Ask();

protected:
    // As the platform's message boxes do, a button's mnemonic letter answers without Alt
    // (Y for Yes, N for No).
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMargins FrameMargins();
    void FitOnScreen();

    QTextEdit* text_;
    QDialogButtonBox* buttonBox_ = nullptr;
    Answer answer_;
};

}  // namespace lz::ui
