#include "ui/DesignFont.h"

#include <QApplication>
#include <QFont>

namespace lz::ui {

void UseDesignFontSize(QApplication& app) {
    QFont font = app.font();
    font.setPixelSize(kDesignFontPixels);
    app.setFont(font);
}

}  // namespace lz::ui
