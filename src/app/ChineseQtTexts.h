#pragma once

class QCoreApplication;

namespace lz {

// The windows are Chinese under every locale, so the texts Qt draws itself (standard buttons
// of message boxes, context menus of edit boxes) are Chinese too. Call before the first window
// is made. Without Qt's translation file installed Qt's own English texts stay.
void InstallChineseQtTexts(QCoreApplication& app);

}  // namespace lz
