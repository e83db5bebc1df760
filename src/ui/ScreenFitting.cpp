#include "ui/ScreenFitting.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

constexpr char kDesignSize[] = "lanzetongDesignSize";
// What a window manager adds around a window, until the window has been shown once and
// its real frame is known.
constexpr QMargins kAssumedFrame(4, 32, 4, 4);

QScrollArea* Scroller(QWidget* parent) {
    auto* scroller = new QScrollArea(parent);
    scroller->setFrameShape(QFrame::NoFrame);
    // Not a stop of its own for Tab; it scrolls the control that gets the focus into view.
    scroller->setFocusPolicy(Qt::NoFocus);
    return scroller;
}

// The controls of the main window's design, above its status bar, go into a scrolling area.
void ScrollMainWindow(QMainWindow* window, QSize design) {
    QWidget* central = window->centralWidget();
    if (!central || central->layout()) return;
    int statusHeight = 0;
    if (auto* bar = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        statusHeight = bar->sizeHint().height();
    }
    window->takeCentralWidget();
    central->setFixedSize(design.width(), design.height() - statusHeight);
    QScrollArea* scroller = Scroller(window);
    scroller->setWidget(central);
    window->setCentralWidget(scroller);
}

// The controls of a window placed at fixed positions go into a scrolling area of the
// window's design size, where they keep their positions.
void ScrollPlacedControls(QWidget* window, QSize design) {
    QScrollArea* scroller = Scroller(window);
    auto* content = new QWidget;
    content->setFixedSize(design);
    scroller->setWidget(content);
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == scroller || control->isWindow()) continue;
        const bool hidden = control->isHidden();
        const QRect geometry = control->geometry();
        control->setParent(content);
        control->setGeometry(geometry);
        if (!hidden) control->show();
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
}

bool IsFittedWindow(const QWidget* widget) {
    if (!widget->isWindow()) return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

class Fitter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every event passes here first, the calls that workers post too.
        detail::SeeQueuedCalls();
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (IsFittedWindow(widget)) FitWindowToScreen(widget);
        }
        return false;
    }
};

}  // namespace

void FitWindowToScreen(QWidget* window) {
    QVariant known = window->property(kDesignSize);
    const QSize design = known.isValid() ? known.toSize() : window->size();
    QScreen* screen = window->screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) frame = kAssumedFrame;
    const QSize room = free.size().shrunkBy(frame);
    const bool fits = design.width() <= room.width() && design.height() <= room.height();
    if (!known.isValid()) {
        if (fits) return;
        window->setProperty(kDesignSize, design);
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            ScrollMainWindow(main, design);
        } else if (!window->layout()) {
            ScrollPlacedControls(window, design);
        }
        window->setMinimumSize(std::min(design.width(), 160), std::min(design.height(), 120));
        window->setMaximumSize(design);
    }
    window->resize(design.boundedTo(room));
    // The design's place where the whole window stays on the free area, else as close to it.
    const QSize outer = window->size().grownBy(frame);
    const int x =
        std::clamp(window->x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width()));
    const int y =
        std::clamp(window->y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height()));
    window->move(x, y);
}

void FitWindowsToScreen(QApplication& app) {
    app.installEventFilter(new Fitter(&app));
}

}  // namespace lz::ui
