#pragma once

namespace lz {

class MainWindow;

// The 项目列表 page with project applications, wired into the window. The favourites of the
// 取号 and 发短信 pages are filled and searched through catalogue/ProjectFavourites.h.
void InstallCatalogueFeatures(MainWindow& window);

}  // namespace lz
