#include "window/DeveloperApiWindow.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include "service/ServerConfig.h"
#include "service/TextOps.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Text.h"
#include "window/DeveloperApiText.h"

namespace lz {

DeveloperApiWindow::DeveloperApiWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("开发者API说明"));
    resize(1151, 850);
    move(50, 50);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("编辑框1"));
    text_->setGeometry(0, 2, 1144, 816);
    // The box keeps the design's margins as the window shrinks to a small screen, and
    // scrolls its text there.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 1151 - 1144, 850 - 2 - 816);
    layout->addWidget(text_);
    text_->setPlainText(QString::fromUtf8(kDeveloperApiText));
    text_->setTabChangesFocus(true);
    ui::NameControl(text_, QStringLiteral("开发者API说明"));
    // A secondary window like the others: Esc closes it.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    ui::SetEditText(text_, ReplaceAll(ui::EditText(text_), "服务器IP", ServerConfig::Instance().host));
}

}  // namespace lz
