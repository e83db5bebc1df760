#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace lz {

// "开发者API说明": the help text of the platform's developer interface, with the server
// host written in. Opened without modality from the main window.
class DeveloperApiWindow : public QWidget {
    Q_OBJECT
public:
    explicit DeveloperApiWindow(QWidget* parent = nullptr);

    QPlainTextEdit* TextBox() const { return text_; }

private:
    QPlainTextEdit* text_;
};

}  // namespace lz
