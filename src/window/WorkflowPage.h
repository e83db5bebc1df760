#pragma once

#include <QWidget>

namespace lz {

class MainWindow;

// A page of 高级选择夹1 that a workflow builds and owns: it knows the window it is placed in.
class WorkflowPage : public QWidget {
public:
    MainWindow& Window() const { return window_; }

protected:
    explicit WorkflowPage(MainWindow& window) : window_(window) {}

private:
    MainWindow& window_;
};

}  // namespace lz
