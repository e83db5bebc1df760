#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextLayout>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FreshClient.h"
#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "app/RegisterWindow.h"
#include "catalogue/ApplyProjectWindow.h"
#include "funds/RechargeWindow.h"
#include "funds/UnknownWithdrawals.h"
#include "funds/WithdrawWindow.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/ProfileWindow.h"
#include "settings/SecurityWindow.h"
#include "support/SimClient.h"
#include "support/WaitUntil.h"
#include "ui/Text.h"
#include "window/DeveloperApiWindow.h"
#include "window/MainWindow.h"
#include "workflows/Workflows.h"

namespace lz::test {

// Every window of the client as a user meets it, built for real: the main window logged in
// and shown (its first activation ran, against the demo simulator), the login window, and
// each window the main window and the login window open.
class DesktopWindows : public FreshClient {
protected:
    struct Shown {
        std::string name;
        QWidget* window;
        // Its size as built, before it was shown.
        QSize design;
    };

    void SetUp() override {
        FreshClient::SetUp();
        PointClientAt(*simulator_);
        AccountState::Instance().SetCredentials("demo01", "demo123456");
        AccountState::Instance().balance = "80.00";
        AccountState::Instance().serviceQq = "800012345";
    }

    void TearDown() override {
        shown_.clear();
        windows_.clear();
        main_.reset();
    }

    // Builds and shows every window, in the application's font and palette of the moment.
    std::vector<Shown> ShowAll() {
        login_ = new LoginWindow([](QWidget*) {});
        Add("LoginWindow", std::unique_ptr<QWidget>(login_));
        Add("RegisterWindow", std::make_unique<RegisterWindow>(login_->UserNameBox(), login_->PasswordBox()));
        Add("NoticeWindow", std::make_unique<NoticeWindow>("欢迎使用澜泽通用户端"));
        Add("RechargeWindow", std::make_unique<RechargeWindow>([](std::function<void()>) {}));
        Add("WithdrawWindow",
            std::make_unique<WithdrawWindow>(unknownWithdrawals_, [] { return ListedWithdrawals(); }));
        Add("ChangePasswordWindow", std::make_unique<ChangePasswordWindow>());
        Add("ProfileWindow", std::make_unique<ProfileWindow>());
        Add("SecurityWindow", std::make_unique<SecurityWindow>());
        Add("ApplyProjectWindow", std::make_unique<ApplyProjectWindow>());
        Add("DeveloperApiWindow", std::make_unique<DeveloperApiWindow>());
        // The main window's first activation closes the login window it is given: a
        // stand-in of its own, so that the login window above stays to be looked at.
        main_ = std::make_unique<MainWindow>(new QWidget);
        InstallWorkflows(*main_);
        shown_.push_back({"MainWindow", main_.get(), main_->size()});
        main_->show();
        for (const Shown& shown : shown_) shown.window->show();
        // Until every window has been laid out at its size (a page control places its tab
        // bar only then).
        const auto laidOut = [this] {
            // The first activation's loading has ended.
            if (!main_->isEnabled()) return false;
            for (const Shown& shown : shown_) {
                for (QTabBar* bar : shown.window->findChildren<QTabBar*>())
                    if (bar->isVisibleTo(shown.window) && bar->width() == 0) return false;
            }
            return true;
        };
        QElapsedTimer timer;
        timer.start();
        WaitUntil([&] { return timer.elapsed() >= 100 && laidOut(); });
        return shown_;
    }

    MainWindow& Main() { return *main_; }

private:
    void Add(const std::string& name, std::unique_ptr<QWidget> window) {
        shown_.push_back({name, window.get(), window->size()});
        windows_.push_back(std::move(window));
    }

    LoginWindow* login_ = nullptr;
    UnknownWithdrawals unknownWithdrawals_;
    std::vector<std::unique_ptr<QWidget>> windows_;
    std::unique_ptr<MainWindow> main_;
    std::vector<Shown> shown_;
};

// A caption as it is drawn: without the "&" that marks a mnemonic.
inline QString Drawn(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Width and height a text of one or more lines needs in a font.
inline QSize Needed(const QFontMetrics& metrics, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

// The same for a text broken into lines at word boundaries to fit width: a word longer than
// the width (a long number) runs past it.
inline QSize NeededWrapped(const QFont& font, QString text, int width) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        widest = std::max(widest, line.naturalTextWidth());
        height += line.height();
    }
    layout.endLayout();
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height))};
}

// Every caption of the window that its control cannot show whole: labels, buttons, check
// and radio boxes, group box titles and page tabs. Each entry names the control and the text.
inline std::vector<std::string> CutCaptions(QWidget* window) {
    std::vector<std::string> cut;
    const auto report = [&](QWidget* control, const QString& text, QSize needed, QRect room) {
        cut.push_back(control->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                      std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
                      std::to_string(room.width()) + "x" + std::to_string(room.height()));
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->objectName() == QStringLiteral("note")) continue;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const QString text = label->text();
        if (label->wordWrap()) {
            const QSize needed = NeededWrapped(label->font(), text, room.width());
            if (needed.width() > room.width() || needed.height() > room.height())
                report(label, text, needed, room);
            continue;
        }
        const QSize needed = Needed(label->fontMetrics(), text);
        if (needed.width() > room.width() || needed.height() > room.height())
            report(label, text, needed, room);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton*>(button))
            continue;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QSize needed = Needed(button->fontMetrics(), Drawn(button->text()));
        if (needed.width() > room.width() || needed.height() > room.height())
            report(button, button->text(), needed, room);
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        const QSize needed = Needed(box->fontMetrics(), Drawn(box->title()));
        // The title runs along the frame, inside its rounded corners.
        const QRect room = box->rect().marginsRemoved(QMargins(8, 0, 8, 0));
        if (!box->title().isEmpty() && needed.width() > room.width()) report(box, box->title(), needed, room);
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        // The main window's pages are chosen by the program: their bar is never shown.
        if (!bar->isVisibleTo(window)) continue;
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.shape = bar->shape();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const QSize needed = Needed(bar->fontMetrics(), Drawn(option.text));
            // Narrower than its title, or past the bar's end (behind the scroll arrows).
            if (needed.width() > room.width() || option.rect.right() >= bar->width())
                report(bar, option.text, needed, option.rect);
        }
    }
    return cut;
}

}  // namespace lz::test
