#include "ui/ProgramPages.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace lz::ui {
namespace {

// Takes the key presses a tab widget would turn into a page change, before it sees them.
class PageKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool pageKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (pageKey && key->modifiers().testFlag(Qt::ControlModifier)) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void LeavePageChoiceToTheProgram(QTabWidget* pages) {
    pages->tabBar()->hide();
    // The page control hands its focus to its tab bar; with the bar hidden, Tab would stop
    // on the control and go no further. Tab goes straight to the page's controls instead.
    pages->setFocusPolicy(Qt::NoFocus);
    pages->installEventFilter(new PageKeyFilter(pages));
}

}  // namespace lz::ui
