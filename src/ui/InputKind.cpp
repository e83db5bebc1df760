#include "ui/InputKind.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace lz::ui {

void SetInputKind(QLineEdit* edit, InputKind kind) {
    edit->setEchoMode(kind == InputKind::Masked ? QLineEdit::Password : QLineEdit::Normal);
    switch (kind) {
        case InputKind::WholeNumber:
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), edit));
            break;
        case InputKind::Decimal:
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.-]*")), edit));
            break;
        case InputKind::Normal:
        case InputKind::Masked:
            edit->setValidator(nullptr);
            break;
    }
}

}  // namespace lz::ui
