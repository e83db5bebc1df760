#include "ui/Controls.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalBlocker>
#include <memory>

#include "ui/PartedStatusBar.h"
#include "ui/ReportList.h"
#include "ui/Text.h"
#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

// Runs op(widget) on the window thread when the widget still exists; otherwise gives
// the default value of op's result.
template <class W, class Op>
auto WithControl(W* widget, Op op) {
    // QPointer turns null when the widget is destroyed. The test belongs inside the lambda,
    // because the widget can go away between this call and the moment the window thread runs it.
    QPointer<W> guarded(widget);
    return OnWindowThread([guarded, op]() mutable {
        using Result = decltype(op(guarded.data()));
        // Result{} is 0, false, an empty string or an empty optional, depending on op. An op that
        // only writes returns a dummy 0, so that there is a value type to construct here; its
        // callers drop the result.
        if (!guarded) return Result{};
        return op(guarded.data());
    });
}

}  // namespace

int ListRowCount(ReportList* list) {
    return WithControl(list, [](ReportList* l) { return l->RowCount(); });
}

int ListAppendRow(ReportList* list, const std::vector<std::string>& cells,
                  const std::optional<CellMoment>& moment, quint64 key) {
    return WithControl(list, [cells, moment, key](ReportList* l) {
        const int row = l->AppendRow(cells);
        if (moment) l->SetCellMoment(row, moment->column, moment->moment);
        l->SetRowKey(row, key);
        return row;
    });
}

int ListAppendRows(ReportList* list, std::vector<std::vector<std::string>> rows) {
    // Handed over whole: the rows are moved into the list, not copied again.
    auto batch = std::make_shared<std::vector<std::vector<std::string>>>(std::move(rows));
    // WithControl copies the lambda, so it holds a shared pointer and only the pointer is copied.
    // The batch is emptied by the move, which is fine because the lambda runs once. If the list is
    // gone, the rows are dropped and the result is 0.
    return WithControl(list, [batch](ReportList* l) { return l->AppendRows(std::move(*batch)); });
}

std::string ListCell(ReportList* list, int row, int column) {
    return WithControl(list, [row, column](ReportList* l) { return l->CellText(row, column); });
}

void ListSetCell(ReportList* list, int row, int column, const std::string& text) {
    WithControl(list, [row, column, text](ReportList* l) {
        l->SetCellText(row, column, text);
        return 0;
    });
}

quint64 ListRowKey(ReportList* list, int row) {
    return WithControl(list, [row](ReportList* l) { return l->RowKey(row); });
}

void ListSetRowKey(ReportList* list, int row, quint64 key) {
    WithControl(list, [row, key](ReportList* l) {
        l->SetRowKey(row, key);
        return 0;
    });
}

int ListRowOfKey(ReportList* list, quint64 key) {
    QPointer<ReportList> guarded(list);
    return OnWindowThread([guarded, key] { return guarded ? guarded->RowOfKey(key) : -1; });
}

void ListSetCell(ReportList* list, int row, int column, const std::string& text, const QDateTime& moment) {
    WithControl(list, [row, column, text, moment](ReportList* l) {
        l->SetCellText(row, column, text);
        l->SetCellMoment(row, column, moment);
        return 0;
    });
}

std::optional<QDateTime> ListCellMoment(ReportList* list, int row, int column) {
    return WithControl(list, [row, column](ReportList* l) { return l->CellMoment(row, column); });
}

void ListDeleteRow(ReportList* list, int row) {
    WithControl(list, [row](ReportList* l) {
        l->DeleteRow(row);
        return 0;
    });
}

void ListDeleteAll(ReportList* list) {
    WithControl(list, [](ReportList* l) {
        l->DeleteAll();
        return 0;
    });
}

int ListSelectedRow(ReportList* list) {
    QPointer<ReportList> guarded(list);
    // A missing list must read as -1, since the default of 0 would name the first row.
    return OnWindowThread([guarded] { return guarded ? guarded->SelectedRow() : -1; });
}

void ListSelectRow(ReportList* list, int row) {
    WithControl(list, [row](ReportList* l) {
        l->SelectRow(row);
        return 0;
    });
}

void ComboClear(QComboBox* combo) {
    WithControl(combo, [](QComboBox* c) {
        // Clearing changes the current index, and the blocker keeps currentIndexChanged from
        // reaching handlers while the list is refilled.
        QSignalBlocker block(c);
        c->clear();
        return 0;
    });
}

void ComboAdd(QComboBox* combo, const std::string& text, std::optional<int> data) {
    WithControl(combo, [text, data](QComboBox* c) {
        // The first item added to an empty combo box becomes the current one, which would
        // otherwise emit currentIndexChanged.
        QSignalBlocker block(c);
        // Without data the item carries an invalid QVariant, which a reader can tell apart from a
        // stored 0.
        c->addItem(ShownText(text), data ? QVariant(*data) : QVariant());
        return 0;
    });
}

std::string ComboSelectedText(QComboBox* combo) {
    // Tests the index first, so an editable box with typed text but no selected item also gives an
    // empty string.
    return WithControl(
        combo, [](QComboBox* c) { return c->currentIndex() < 0 ? std::string() : S(c->currentText()); });
}

int ComboSelectedIndex(QComboBox* combo) {
    QPointer<QComboBox> guarded(combo);
    return OnWindowThread([guarded] { return guarded ? guarded->currentIndex() : -1; });
}

void ComboSelect(QComboBox* combo, int index) {
    WithControl(combo, [index](QComboBox* c) {
        // Keeps currentIndexChanged quiet as well; an index of -1 leaves nothing selected.
        QSignalBlocker block(c);
        c->setCurrentIndex(index);
        return 0;
    });
}

int ComboCount(QComboBox* combo) {
    return WithControl(combo, [](QComboBox* c) { return c->count(); });
}

std::string EditText(QLineEdit* edit) {
    // Reads what the box holds, so a text that SetEditText shortened comes back shortened.
    return WithControl(edit, [](QLineEdit* e) { return S(e->text()); });
}

void SetEditText(QLineEdit* edit, const std::string& text) {
    WithControl(edit, [text](QLineEdit* e) {
        e->setText(ShownText(text));
        return 0;
    });
}

void SetEditTextWhole(QLineEdit* edit, const std::string& text) {
    WithControl(edit, [text](QLineEdit* e) {
        const QString whole = Q(text);
        if (whole.size() > e->maxLength()) e->setMaxLength(static_cast<int>(whole.size()));
        e->setText(whole);
        return 0;
    });
}

std::string EditText(QPlainTextEdit* edit) {
    return WithControl(edit, [](QPlainTextEdit* e) { return S(e->toPlainText()); });
}

void SetEditText(QPlainTextEdit* edit, const std::string& text) {
    WithControl(edit, [text](QPlainTextEdit* e) {
        e->setPlainText(ShownText(text));
        return 0;
    });
}

std::string LabelText(QLabel* label) {
    return WithControl(label, [](QLabel* l) { return S(l->text()); });
}

void SetLabelText(QLabel* label, const std::string& text) {
    WithControl(label, [text](QLabel* l) {
        l->setText(ShownText(text));
        return 0;
    });
}

void SetStatusPart(PartedStatusBar* bar, int part, const std::string& text) {
    WithControl(bar, [part, text](PartedStatusBar* b) {
        b->SetPartText(part, text);
        return 0;
    });
}

void SetProgress(QProgressBar* bar, int position) {
    WithControl(bar, [position](QProgressBar* b) {
        b->setValue(position);
        return 0;
    });
}

void SetControlVisible(QWidget* widget, bool visible) {
    WithControl(widget, [visible](QWidget* w) {
        w->setVisible(visible);
        return 0;
    });
}

void SetControlEnabled(QWidget* widget, bool enabled) {
    WithControl(widget, [enabled](QWidget* w) {
        w->setEnabled(enabled);
        return 0;
    });
}

bool IsChecked(QAbstractButton* box) {
    return WithControl(box, [](QAbstractButton* b) { return b->isChecked(); });
}

void SetFocusTo(QWidget* widget) {
    WithControl(widget, [](QWidget* w) {
        w->setFocus();
        return 0;
    });
}

void SetPicture(QLabel* picture, const std::string& bytes) {
    WithControl(picture, [bytes](QLabel* p) {
        QPixmap pixmap;
        // The image format is detected from the bytes themselves. Empty input fails to load too,
        // so passing an empty string is a way to remove the picture.
        if (pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                static_cast<uint>(bytes.size()))) {
            p->setPixmap(pixmap);
        } else {
            p->clear();
        }
        return 0;
    });
}

void SetClipboardText(const std::string& text) {
    // There is no widget to guard here, and ShownText is not applied as it is for the controls.
    OnWindowThread([text] { QGuiApplication::clipboard()->setText(Q(text)); });
}

std::string ClipboardText() {
    return OnWindowThread([] { return S(QGuiApplication::clipboard()->text()); });
}

void PopupMenuAtCursor(QMenu* menu) {
    WithControl(menu, [](QMenu* m) {
        // popup returns at once, unlike exec, so a calling worker is not held up while the menu is
        // open.
        m->popup(QCursor::pos());
        return 0;
    });
}

}  // namespace lz::ui
