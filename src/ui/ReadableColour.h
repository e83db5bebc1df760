#pragma once

#include <QColor>

class QWidget;

namespace lz::ui {

// The least contrast at which normal-size text counts as readable.
inline constexpr double kReadableContrast = 4.5;

// Contrast of two colours as the web's accessibility guidelines count it: from 1 (equal
// luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour of hue made as much lighter or darker as it takes to be read on background:
// hue itself where it already is.
QColor ReadableOn(const QColor& background, const QColor& hue);

// Shows the widget's text in hue, made readable on the widget's background; whenever the
// desktop's theme changes the palette, the colour is worked out again.
void ShowTextInColour(QWidget* widget, const QColor& hue);

// The red of a warning: a failure note, the mark of a required box.
inline const QColor kWarningHue{0xb0, 0x00, 0x00};

}  // namespace lz::ui
