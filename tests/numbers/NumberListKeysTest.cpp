#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "numbers/NumberRow.h"
#include "sim/NumberMethods.h"
#include "support/PlatformInput.h"
#include "ui/Accessibility.h"
#include "ui/ReportList.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

// The texts the accessibility bus was told of as changed names, in order.
std::vector<std::string>& ToldNames() {
    static std::vector<std::string> told;
    return told;
}

void RecordNameChanges(QAccessibleEvent* event) {
    if (event->type() != QAccessible::NameChanged) return;
    if (QAccessibleInterface* changed = event->accessibleInterface())
        ToldNames().push_back(ui::S(changed->text(QAccessible::Name)));
}

// The 取号 page by the keyboard alone: a number taken with the Space key, its code arriving
// while a screen reader listens, and the number list's keys on the rows it holds.
class NumberListKeysTest : public WholeWindowFixture {
protected:
    void SetUp() override {
        ToldNames().clear();
        previousHandler_ = QAccessible::installUpdateHandler(RecordNameChanges);
    }
    void TearDown() override { QAccessible::installUpdateHandler(previousHandler_); }

    ui::ReportList* List() { return Taking().超级列表框_取码_列表框; }
    std::string Cell(int row, NumberRow::Column column) { return ui::ListCell(List(), row, column); }
    int Rows() { return ui::ListRowCount(List()); }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = QString()) {
        QueueKeyWith(&Window(), key, modifiers, text);
        TakeQueuedInput();
    }

    // Two numbers taken by pressing Space on 获取手机号, the first with its code arrived.
    void TakeTwoNumbersAndReceiveACode() {
        ASSERT_TRUE(ShowWithTakeFavourite1001());
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        ui::SetEditText(Taking().编辑框_取号_获取数量, "2");
        Taking().按钮_取号_获取号码->setFocus();
        Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        ASSERT_TRUE(AdvanceUntil([this] { return Rows() == 2 && !Window().WorkersBusy(); }, 60000));
        const std::string number = Cell(0, NumberRow::kNumber);
        sim_.WithState([&](sim::SimState& state) {
            ASSERT_TRUE(sim::InjectSms(state, number, sim::VerificationSms("微信", "385172")));
        });
        ASSERT_TRUE(AdvanceUntil([this] { return Cell(0, NumberRow::kCode) == "385172"; }, 60000));
        List()->setFocus();
    }

    void OnRow(int row) {
        List()->SelectRow(row);
        ASSERT_EQ(List()->SelectedRow(), row);
    }

    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

TEST_F(NumberListKeysTest, ArrivingCodeIsToldToTheAccessibilityBus) {
    // Qt passes accessibility events on only while a platform bridge is active: on X with
    // an accessibility bus (the run under AccessibilityBus.sh), not offscreen.
    // The platform's bridge switches on once it has reached the bus.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!QAccessible::isActive()) {
        // Run on the bus, the test must not pass by skipping.
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("LANZETONG_ON_ACCESSIBILITY_BUS")) << "the bus is not active";
        GTEST_SKIP() << "no accessibility bus: Qt passes no event on";
    }
    TakeTwoNumbersAndReceiveACode();
    const std::vector<std::string>& told = ToldNames();
    EXPECT_NE(std::find(told.begin(), told.end(), "385172"), told.end())
        << "the code cell's new text reached the bus";
    EXPECT_NE(std::find(told.begin(), told.end(), "短信已达到"), told.end());
}

struct CopyKey {
    const char* name;
    int row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool copiesCode;  // else the number
};

TEST_F(NumberListKeysTest, CopyKeysTakeTheCodeOrTheNumberWithoutACode) {
    TakeTwoNumbersAndReceiveACode();
    const CopyKey keys[] = {
        {"Ctrl+C on a row with its code", 0, Qt::Key_C, Qt::ControlModifier, true},
        {"Ctrl+C on a row without a code", 1, Qt::Key_C, Qt::ControlModifier, false},
        {"Enter, as a double click", 0, Qt::Key_Return, Qt::NoModifier, true},
        {"Enter on a row without a code", 1, Qt::Key_Return, Qt::NoModifier, false},
    };
    for (const CopyKey& key : keys) {
        ui::SetClipboardText("before");
        OnRow(key.row);
        Press(key.key, key.modifiers, key.key == Qt::Key_C ? QStringLiteral("\x03") : QStringLiteral("\r"));
        const std::string expected = Cell(key.row, key.copiesCode ? NumberRow::kCode : NumberRow::kNumber);
        EXPECT_EQ(ui::ClipboardText(), expected) << key.name;
        EXPECT_NE(ui::ClipboardText(), Cell(key.row, NumberRow::kSequence)) << key.name;
    }
}

struct MenuKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(NumberListKeysTest, MenuKeysOpenTheMenuAtTheCurrentRowAndItsLettersChoose) {
    TakeTwoNumbersAndReceiveACode();
    QMenu* menu = Taking().取号功能.menu;
    const MenuKey keys[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
                            {"the menu key", Qt::Key_Menu, Qt::NoModifier}};
    for (const MenuKey& key : keys) {
        for (int row : {0, 1}) {
            OnRow(row);
            // The pointer is far from the list; the menu must not follow it.
            QCursor::setPos(0, 0);
            ui::SetClipboardText("before");
            Press(key.key, key.modifiers);
            ASSERT_EQ(QApplication::activePopupWidget(), menu) << key.name;
            const QRect rowOnScreen(List()->viewport()->mapToGlobal(List()->RowRect(row).topLeft()),
                                    List()->RowRect(row).size());
            EXPECT_TRUE(rowOnScreen.contains(menu->pos())) << key.name << " row " << row;
            // 复制验证码(B) by its letter.
            Press(Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
            EXPECT_FALSE(menu->isVisible()) << key.name;
            EXPECT_EQ(ui::ClipboardText(), Cell(row, NumberRow::kCode)) << key.name << " row " << row;
        }
    }
}

TEST_F(NumberListKeysTest, DeleteAsksToReleaseTheRowAndReleasesOnlyOnYes) {
    TakeTwoNumbersAndReceiveACode();
    const std::string second = Cell(1, NumberRow::kNumber);

    OnRow(1);
    ui::MessageBox::SetNextAnswer(ui::Answer::No);
    Press(Qt::Key_Delete);
    ASSERT_EQ(Messages(), std::vector<std::string>{"释放号码"});
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(sim_.Requests("yh_sf").empty());

    ui::MessageBox::SetNextAnswer(ui::Answer::Yes);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Messages().size(), 2u);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, NumberRow::kCode), "385172");
    ASSERT_EQ(sim_.Requests("yh_sf").size(), 1u);
    EXPECT_EQ(sim_.Requests("yh_sf")[0].Value("phone"), second);
}

}  // namespace
}  // namespace lz::test
