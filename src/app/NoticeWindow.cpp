/*
 * Builds the announcement dialog around a single text editor, which the margin-free layout keeps
 * stretched over the whole window when the user resizes it.
 */
#include "app/NoticeWindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/Text.h"

namespace lz {

NoticeWindow::NoticeWindow(const std::string& announcement, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("用户端公告"));
    resize(576, 223);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("编辑框1"));
    text->setPlainText(ui::ShownText(announcement));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
}

}  // namespace lz
