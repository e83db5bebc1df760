#pragma once

namespace lz {

class MainWindow;

// The 项目列表 page, the favourites of the 取号 and 发短信 pages and project applications,
// wired into the window.
void InstallCatalogueFeatures(MainWindow& window);

}  // namespace lz
