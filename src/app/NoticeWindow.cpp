#include "app/NoticeWindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/Accessibility.h"
#include "ui/Text.h"

namespace lz {

NoticeWindow::NoticeWindow(const std::string& announcement, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("用户端公告"));
    resize(576, 223);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("编辑框1"));
    text->setPlainText(ui::ShownText(announcement));
    // The notice is read, never written: Tab leaves it and the keys only move through it.
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setTabChangesFocus(true);
    ui::NameControl(text, QStringLiteral("用户端公告"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
}

}  // namespace lz
