#pragma once

#include <QDateTime>
#include <optional>
#include <string>

class QLineEdit;

namespace lz::ui {

// An edit box that shows a time as local wall-clock text can carry the moment it stands
// for (a local time text can name two moments): the code measures on the moment. Like
// the other control operations (Controls.h) these are callable from any thread, and each
// is one atomic operation on the window thread.

// What the box shows and the moment it stands for.
struct TextAndMoment {
    std::string text;
    // Nothing when the box was last written without one, or its text has changed since
    // (typed over, say): then the text is all there is.
    std::optional<QDateTime> moment;

    bool operator==(const TextAndMoment&) const = default;
};

// Text and moment written together; without a moment the box holds none.
void SetEditTextAndMoment(QLineEdit* edit, const std::string& text, const std::optional<QDateTime>& moment);
TextAndMoment EditTextAndMoment(QLineEdit* edit);

}  // namespace lz::ui
