#pragma once

namespace lz {

class MainWindow;

// Wires every workflow into the main window, one entry each: a new workflow is a folder of
// its own and one line here.
void InstallWorkflows(MainWindow& window);

}  // namespace lz
