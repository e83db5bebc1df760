#pragma once

#include <QString>
#include <string>

namespace lz::ui {

// The program's texts are UTF-8 std::string; widgets take QString.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

}  // namespace lz::ui
