// While the window thread waits for a call, input given to the windows is dropped, as a
// disabled window drops it, and never carried out after the call; a message box that a
// worker opens meanwhile still answers to its keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "support/PlatformInput.h"
#include "ui/AsyncTask.h"
#include "ui/MessageBox.h"
#include "ui/MessageWindow.h"

namespace lz::ui {
namespace {

using test::InputQueued;
using test::TakeQueuedInput;

struct InputCase {
    const char* name;
    std::function<void(QPushButton*)> give;
};

class InputFreeWaitTest : public ::testing::TestWithParam<InputCase> {
protected:
    InputFreeWaitTest() {
        window_.resize(240, 120);
        button_ = new QPushButton(QStringLiteral("取号"), &window_);
        button_->setGeometry(20, 20, 100, 30);
        QObject::connect(button_, &QPushButton::clicked, [this] { ++clicks_; });
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        button_->setFocus();
        MessageBox::SetTestMode(false);
    }
    ~InputFreeWaitTest() override { MessageBox::SetTestMode(true); }

    QWidget window_;
    QPushButton* button_ = nullptr;
    int clicks_ = 0;
};

TEST_P(InputFreeWaitTest, InputDuringACallIsDroppedWhileABoxOpenedMeanwhileTakesItsKeys) {
    // Every message box is answered with Return, as a user would.
    QElapsedTimer boxOpen;
    QPointer<MessageWindow> answered;
    QTimer answerBoxes;
    QObject::connect(&answerBoxes, &QTimer::timeout, [&] {
        auto* box = qobject_cast<MessageWindow*>(QApplication::activeModalWidget());
        if (!box || box == answered) return;
        answered = box;
        boxOpen.start();
        test::QueueKey(box, Qt::Key_Return);
    });
    answerBoxes.start(5);
    // A box that never takes the key is closed after a while, answering Cancel.
    QTimer closeStuckBox;
    QObject::connect(&closeStuckBox, &QTimer::timeout, [&boxOpen] {
        if (boxOpen.isValid() && boxOpen.elapsed() > 3000) {
            if (auto* box = qobject_cast<MessageWindow*>(QApplication::activeModalWidget())) box->reject();
        }
    });
    closeStuckBox.start(20);

    // Once the box is answered, the input is given while the call still runs; the call
    // ends when the waiting loop has taken the input from the queue.
    std::atomic<bool> boxAnswered = false;
    std::mutex mutex;
    std::condition_variable inputTaken;
    bool taken = false;
    QElapsedTimer given;
    QTimer giveInput;
    QObject::connect(&giveInput, &QTimer::timeout, [&] {
        if (!boxAnswered) return;
        if (!given.isValid()) {
            GetParam().give(button_);
            given.start();
            return;
        }
        if (InputQueued() && given.elapsed() < 1000) return;
        giveInput.stop();
        std::lock_guard lock(mutex);
        taken = true;
        inputTaken.notify_all();
    });
    giveInput.start(5);

    Answer answer = Answer::Cancel;
    RunWithoutFreezing([&] {
        answer = MessageBox::Show("号码已释放", MessageBox::kDefaultTitle, Buttons::OkCancel);
        boxAnswered = true;
        std::unique_lock lock(mutex);
        inputTaken.wait_for(lock, std::chrono::seconds(20), [&taken] { return taken; });
    });
    TakeQueuedInput();

    EXPECT_EQ(answer, Answer::Ok);
    EXPECT_EQ(clicks_, 0);

    // A box the handler opens after the call takes its keys as usual.
    EXPECT_EQ(MessageBox::Show("号码已释放", MessageBox::kDefaultTitle, Buttons::OkCancel), Answer::Ok);

    // The same input outside a call is carried out: what was dropped above was real input.
    GetParam().give(button_);
    TakeQueuedInput();
    EXPECT_EQ(clicks_, 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputFreeWaitTest,
                         ::testing::Values(InputCase{"Click",
                                                     [](QPushButton* button) { test::QueueClick(button); }},
                                           InputCase{"SpaceOnTheFocusedButton",
                                                     [](QPushButton* button) {
                                                         test::QueueKey(button->window(), Qt::Key_Space);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz::ui
