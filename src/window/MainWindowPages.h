#pragma once

#include "window/MainWindowDesign.h"

class QWidget;

namespace lz::design {

// One builder per page of 高级选择夹1; each places its page's controls and records them.
void BuildProjectListPage(QWidget* page, MainWindowDesign& d);
void BuildTakePage(QWidget* page, MainWindowDesign& d);
void BuildSendPage(QWidget* page, MainWindowDesign& d);

}  // namespace lz::design
