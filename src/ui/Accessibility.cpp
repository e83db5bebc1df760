#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

#include "ui/ReportList.h"
#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

// A drop-down as a screen reader should hear it: named by its caption, its chosen entry
// as value. Qt's own interface names a drop-down by its current entry on this platform.
class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Combo()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The entries' list, as the drop-down's one child.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Combo()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            Combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// Qt draws the focus frame only in a window whose focus the keyboard has moved. A window
// that opens from the keyboard shows where its focus is at once, before a first Tab.
class FocusShownFromTheStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every event passes here first, the calls that workers post too.
        detail::SeeQueuedCalls();
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) widget->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return QObject::eventFilter(watched, event);
    }
};

QAccessibleInterface* NamedDropDowns(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType()) return nullptr;
    return new DropDownAccessible(static_cast<QComboBox*>(object));
}

const QRegularExpression& MnemonicCaption() {
    // A caption ending in one letter or digit in half-width parentheses.
    static const QRegularExpression pattern(QStringLiteral("\\(([A-Za-z0-9])\\)$"));
    return pattern;
}

}  // namespace

QString NameOfCaption(const QString& caption) {
    QString name = caption;
    name.remove(QLatin1Char(' '));
    while (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name;
}

void TieCaption(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    control->setAccessibleName(NameOfCaption(caption->text()));
}

void NameControl(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

QString WithMnemonic(const QString& caption) {
    const QRegularExpressionMatch match = MnemonicCaption().match(caption);
    if (!match.hasMatch() || caption.contains(QLatin1Char('&'))) return caption;
    QString marked = caption;
    marked.insert(match.capturedStart(1), QLatin1Char('&'));
    return marked;
}

QString ShownCaption(const QString& text) {
    QString shown = text;
    // "&&" shows one "&"; a single "&" marks the next character.
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    shown.replace(marker, QStringLiteral("\\1"));
    return shown;
}

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(NamedDropDowns);
    qApp->installEventFilter(new FocusShownFromTheStart(qApp));
}

void AnnounceCellChange(ReportList* list, int row, int column) {
    // Without a reader on the bus Qt passes no event on: nothing to build then.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
    // A row the view has not laid out yet has no cell to speak of.
    if (!table || row >= table->rowCount() || column >= table->columnCount()) return;
    QAccessibleInterface* cell = table->cellAt(row, column);
    if (!cell) return;
    QAccessibleEvent changed(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void PopupMenuUnder(QMenu* menu, QWidget* button) {
    if (button->underMouse()) {
        menu->popup(QCursor::pos());
    } else {
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    }
}

void PopupMenuAtCurrentRow(QMenu* menu, ReportList* list) {
    const QModelIndex current = list->currentIndex();
    const QRect row = current.isValid() ? list->RowRect(current.row()) : QRect();
    // At the start of the row, halfway down it, where the eye already is; the list's corner
    // without a row.
    const QPoint anchor = row.isEmpty() ? QPoint(0, 0) : QPoint(row.left() + 4, row.center().y());
    menu->popup(list->viewport()->mapToGlobal(anchor));
}

}  // namespace lz::ui
