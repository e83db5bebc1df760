#pragma once

class QApplication;

namespace lz::ui {

// The design places its captions at fixed positions for its own font size, 9 points at 96
// dots per inch (12 pixels). A desktop font that is larger (GNOME's 11 points) would cut
// them, so the program keeps the desktop's font family at the design's size. Scaling of the
// whole desktop (125 %, 200 %) scales the design's pixels, the font's among them.
inline constexpr int kDesignFontPixels = 12;

void UseDesignFontSize(QApplication& app);

}  // namespace lz::ui
