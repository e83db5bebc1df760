#pragma once

class QLineEdit;

namespace lz::ui {

// What an edit box accepts as typed characters.
enum class InputKind {
    Normal,
    Masked,
    WholeNumber,  // digits and "-"
    Decimal,      // digits, "-" and "."
};

void SetInputKind(QLineEdit* edit, InputKind kind);

}  // namespace lz::ui
