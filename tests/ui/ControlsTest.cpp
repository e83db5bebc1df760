#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <atomic>

#include "async/StoppableThread.h"
#include "support/WaitUntil.h"
#include "ui/Controls.h"
#include "ui/ReportList.h"
#include "ui/Worker.h"

namespace lz::ui {
namespace {

// Width 0 hides the third column, but its cells can still be written and read. The tests use it
// for row keys and markers.
std::vector<ColumnLayout> ThreeColumns() {
    return {{"号码", 100}, {"状态", 80}, {"隐藏", 0}};
}

// Reads what the view displays, which for long texts is shorter than what CellText returns.
QString ShownCell(const ReportList& list, int row, int column) {
    return list.model()->index(row, column).data().toString();
}

Qt::Alignment CellAlignment(const ReportList& list, int row, int column) {
    return list.model()->index(row, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
}

TEST(ReportListTest, ColumnsFollowTheDesign) {
    ReportList list(ThreeColumns());
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString().toStdString(), "状态");
    EXPECT_EQ(list.columnWidth(0), 100);
    EXPECT_TRUE(list.isColumnHidden(2));
    EXPECT_FALSE(list.isColumnHidden(1));
    int row = list.AppendRow({"13800138000", "读取中", "1001"});
    // The alignment value can carry vertical flags as well, so the mask keeps only the horizontal
    // part for the comparison.
    EXPECT_EQ(CellAlignment(list, row, 0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(CellAlignment(list, row, 1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(list.CellText(row, 2), "1001");
}

TEST(ControlsTest, ReadsPastTheEndAreEmptyAndWritesThereDoNothing) {
    ReportList list(ThreeColumns());
    // The row gets two cells for three columns. Column 2 therefore exists but was never filled,
    // while column 7 below does not exist at all. Both read as empty.
    ListAppendRow(&list, {"a", "b"});
    EXPECT_EQ(ListCell(&list, 0, 1), "b");
    EXPECT_EQ(ListCell(&list, 0, 2), "");
    EXPECT_EQ(ListCell(&list, 1, 0), "");
    EXPECT_EQ(ListCell(&list, 0, 7), "");
    EXPECT_EQ(ListCell(&list, -1, 0), "");
    ListSetCell(&list, 5, 0, "x");
    ListSetCell(&list, 0, 9, "x");
    EXPECT_EQ(ListRowCount(&list), 1);
    ListDeleteRow(&list, 3);
    EXPECT_EQ(ListRowCount(&list), 1);
}

TEST(ControlsTest, LongServerTextsAreShownCappedAndListCellsKeepThemWhole) {
    const std::string huge = std::string(3'000'000, 'x') + "尾";
    const QString capped = QString(2000, 'x') + QChar(0x2026);
    ReportList list(ThreeColumns());
    QLabel label;
    QComboBox combo;
    QLineEdit shownBox;
    std::string readBack;
    {
        WorkerThread worker([&] {
            ListAppendRow(&list, {"13800138000", huge, ""});
            ListAppendRow(&list, {"13800138001", "", ""});
            ListSetCell(&list, 1, 1, huge);
            SetLabelText(&label, huge);
            ComboAdd(&combo, huge);
            SetEditText(&shownBox, huge);
            readBack = ListCell(&list, 0, 1);
        });
        ASSERT_TRUE(test::WaitUntil([&] { return worker.Finished(); }));
    }
    EXPECT_TRUE(ShownCell(list, 0, 1) == capped);
    EXPECT_TRUE(ShownCell(list, 1, 1) == capped);
    EXPECT_TRUE(label.text() == capped);
    EXPECT_TRUE(combo.itemText(0) == capped);
    EXPECT_TRUE(shownBox.text() == capped);
    EXPECT_TRUE(readBack == huge);
    EXPECT_EQ(list.CellText(1, 1), huge);
    // A short text written over a long one is no longer read as the long one.
    ListSetCell(&list, 0, 1, "短信已达到");
    EXPECT_EQ(list.CellText(0, 1), "短信已达到");
}

TEST(ControlsTest, ARowIsFoundByItsKeyWhereverItHasMovedAndNotOnceItIsGone) {
    ReportList list(ThreeColumns());
    int foundB = -2, foundA = -2, foundC = -2, keyless = -2;
    quint64 keyOfLast = 0, keyPastTheEnd = 1;
    {
        WorkerThread worker([&] {
            ListAppendRow(&list, {"a", "", ""}, std::nullopt, 11);
            ListAppendRow(&list, {"b", "", ""}, std::nullopt, 12);
            ListAppendRow(&list, {"b", "", ""});
            ListAppendRow(&list, {"c", "", ""}, std::nullopt, 13);
            ListDeleteRow(&list, 0);  // b moved up from row 1 to row 0
            ListSetRowKey(&list, 2, 14);
            foundB = ListRowOfKey(&list, 12);
            foundA = ListRowOfKey(&list, 11);
            foundC = ListRowOfKey(&list, 13);
            keyless = ListRowOfKey(&list, 0);
            keyOfLast = ListRowKey(&list, 2);
            keyPastTheEnd = ListRowKey(&list, 3);
            ListSetRowKey(&list, 7, 15);
        });
        ASSERT_TRUE(test::WaitUntil([&] { return worker.Finished(); }));
    }
    EXPECT_EQ(foundB, 0);
    EXPECT_EQ(foundA, -1);
    EXPECT_EQ(foundC, -1) << "its key was replaced";
    EXPECT_EQ(keyless, 1) << "a row added without a key carries 0";
    EXPECT_EQ(keyOfLast, 14u);
    EXPECT_EQ(keyPastTheEnd, 0u);
    EXPECT_EQ(list.RowOfKey(15), -1) << "a key written past the end lands nowhere";
    EXPECT_EQ(list.CellText(list.RowOfKey(14), 0), "c");
}

TEST(ControlsTest, WorkerAndWindowThreadShareAListSafely) {
    ReportList list(ThreeColumns());
    for (int i = 0; i < 200; ++i) list.AppendRow({std::to_string(i), "", ""});

    std::atomic<int> emptyReads{0};
    std::atomic<bool> done{false};
    {
        WorkerThread worker([&] {
            for (int pass = 0; pass < 400 && !async::StopRequested(); ++pass) {
                int rows = ListRowCount(&list);
                for (int row = rows - 3; row <= rows + 1; ++row) {
                    ListSetCell(&list, row, 1, "读取中");
                    if (ListCell(&list, row, 0).empty()) ++emptyReads;
                }
            }
            done = true;
        });
        // The window thread deletes rows underneath the worker.
        test::WaitUntil([&] { return done.load(); },
                        [&] {
                            if (list.RowCount() > 0) list.DeleteRow(list.RowCount() - 1);
                        });
    }
    EXPECT_TRUE(done);
    EXPECT_GT(emptyReads.load(), 0);  // rows past the end were read as empty, not crashed on
}

TEST(ControlsTest, BatchFillIsOneInsertionInOrderBetweenSingleAppends) {
    ReportList list(ThreeColumns());
    std::vector<std::pair<int, int>> insertions;
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { insertions.emplace_back(first, last); });
    list.AppendRow({"before", "", ""});

    std::vector<std::vector<std::string>> batch;
    for (int i = 0; i < 1000; ++i) batch.push_back({"r" + std::to_string(i), std::to_string(i * 7)});
    batch.push_back({"full", "x", "key", "past the last column"});
    int batchFirst = -1;
    int emptyBatchAt = -1;
    int afterRow = -1;
    std::string lastOfBatch, pastTheEnd;
    {
        WorkerThread worker([&] {
            batchFirst = ListAppendRows(&list, batch);
            emptyBatchAt = ListAppendRows(&list, {});
            afterRow = ListAppendRow(&list, {"after", "", ""});
            lastOfBatch = ListCell(&list, batchFirst + 1000, 2);
            pastTheEnd = ListCell(&list, ListRowCount(&list), 0);
        });
        ASSERT_TRUE(test::WaitUntil([&] { return worker.Finished(); }));
    }

    EXPECT_EQ(batchFirst, 1);
    EXPECT_EQ(emptyBatchAt, 1002);
    EXPECT_EQ(afterRow, 1002);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 1001}, {1002, 1002}};
    EXPECT_EQ(insertions, expected);
    ASSERT_EQ(list.RowCount(), 1003);
    EXPECT_EQ(list.CellText(0, 0), "before");
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(list.CellText(1 + i, 0), "r" + std::to_string(i));
        ASSERT_EQ(list.CellText(1 + i, 1), std::to_string(i * 7));
        ASSERT_EQ(list.CellText(1 + i, 2), "");
    }
    EXPECT_EQ(lastOfBatch, "key");
    EXPECT_EQ(list.CellText(1001, 3), "");
    EXPECT_EQ(list.CellText(1002, 0), "after");
    EXPECT_EQ(pastTheEnd, "");
    // Rows of a batch are rows like any other.
    list.SelectRow(500);
    EXPECT_EQ(ListSelectedRow(&list), 500);
    ListSetRowKey(&list, 500, 77);
    EXPECT_EQ(ListRowOfKey(&list, 77), 500);
    ListSetCell(&list, 500, 2, "found");
    EXPECT_EQ(ShownCell(list, 500, 2).toStdString(), "found");
    ListDeleteAll(&list);
    EXPECT_EQ(ListRowCount(&list), 0);
    EXPECT_EQ(ListAppendRows(&list, {{"again"}}), 0);
}

TEST(ControlsTest, ComboSelectionByProgramRaisesNoUserEvent) {
    QComboBox combo;
    int activated = 0;
    // Qt emits activated only when the user picks an entry, so a selection made by code must leave
    // the counter at 0.
    QObject::connect(&combo, &QComboBox::activated, [&] { ++activated; });
    ComboAdd(&combo, "辽宁", 10);
    // Both entries show the same text and differ only in their number, so the index and the item
    // data tell them apart.
    ComboAdd(&combo, "辽宁", 17);
    ComboSelect(&combo, 1);
    EXPECT_EQ(ComboSelectedIndex(&combo), 1);
    EXPECT_EQ(combo.itemData(1).toInt(), 17);
    EXPECT_EQ(ComboSelectedText(&combo), "辽宁");
    EXPECT_EQ(activated, 0);
}

TEST(ControlsTest, MissingControlReadsEmptyFromAWorker) {
    std::string fromWorker;
    {
        WorkerThread worker([&] {
            // Writing to a null label is ignored, reading it gives an empty text, and a null list
            // has 0 rows.
            QLabel* none = nullptr;
            SetLabelText(none, "x");
            fromWorker = LabelText(none) + "|" + std::to_string(ListRowCount(nullptr));
        });
    }
    EXPECT_EQ(fromWorker, "|0");
}

TEST(ControlsTest, ClipboardIsReplacedWhole) {
    SetClipboardText("13800138000【美团】验证码123456");
    EXPECT_EQ(ClipboardText(), "13800138000【美团】验证码123456");
}

}  // namespace
}  // namespace lz::ui
