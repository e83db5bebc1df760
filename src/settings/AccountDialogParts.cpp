#include "settings/AccountDialogParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/PlainLabel.h"
#include "ui/Text.h"

namespace lz {
namespace {

constexpr int kTop = 16;
constexpr int kLeft = 12;
constexpr int kBoxHeight = 22;

template <class Box>
Box* AddRow(QWidget* dialog, Box* box, const char* name, const char* caption, int row, int captionWidth,
            int boxWidth) {
    QLabel* label = ui::PlainLabel(QString::fromUtf8(caption), dialog);
    label->setGeometry(kLeft, kTop + row * kDialogRowHeight, captionWidth, kBoxHeight);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(kLeft + captionWidth, kTop + row * kDialogRowHeight, boxWidth, kBoxHeight);
    ui::TieCaption(label, box);
    return box;
}

}  // namespace

QLineEdit* AddDialogEdit(QWidget* dialog, const char* name, const char* caption, int row, int captionWidth,
                         int boxWidth) {
    return AddRow(dialog, new QLineEdit(dialog), name, caption, row, captionWidth, boxWidth);
}

QComboBox* AddDialogCombo(QWidget* dialog, const char* name, const char* caption, int row, int captionWidth,
                          int boxWidth) {
    return AddRow(dialog, new QComboBox(dialog), name, caption, row, captionWidth, boxWidth);
}

QPushButton* AddDialogSaveButton(QWidget* dialog, const char* name, int row, int captionWidth) {
    auto* button = new QPushButton(QStringLiteral("确定"), dialog);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(kLeft + captionWidth, kTop + row * kDialogRowHeight + 4, 90, 28);
    return button;
}

void ShowOnlyQuestion(QComboBox* combo, const std::string& question) {
    ui::ComboClear(combo);
    ui::ComboAdd(combo, question);
    ui::ComboSelect(combo, 0);
}

std::string SpacelessText(QLineEdit* box) {
    return RemoveSpaces(ui::EditText(box));
}

bool ChangeAccepted(const std::string& reply) {
    return ServiceReply::IsSuccess(reply);
}

void TellUser(const std::string& text, QWidget* dialog) {
    ui::MessageBox::Info(ui::S(ui::ShownText(text)), dialog);
}

}  // namespace lz
