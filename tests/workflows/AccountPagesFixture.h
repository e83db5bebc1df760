#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <string>
#include <vector>

#include "sim/RecordBook.h"
#include "ui/ReportList.h"
#include "window/MainWindowFixture.h"

namespace lz::test {

// The main window of MainWindowFixture with the funds and account pages installed, built
// but not shown, and helpers to give the test user records on the simulator.
class AccountPagesFixture : public MainWindowFixture {
protected:
    AccountPagesFixture() { InstallAccountPages(Window()); }

    // count SMS records (or referral rewards), numbered from 1 in the order they happened;
    // record i has project 1000 + i % 3 + 1, number 1390000 followed by i in four digits,
    // and the SMS text "短信" + i.
    void GiveRecords(int count, bool rewards = false) {
        sim_.WithState([&](sim::SimState& state) {
            sim::UserRecords& records = state.records.Of(kUser);
            std::vector<sim::SmsRecord>& list = rewards ? records.referralRewards : records.sms;
            list.clear();
            for (int i = 1; i <= count; ++i) list.push_back(Record(i));
        });
    }

    static sim::SmsRecord Record(int i) {
        char number[16];
        std::snprintf(number, sizeof number, "1390000%04d", i);
        return {std::to_string(1000 + i % 3 + 1),
                "项目" + std::to_string(i),
                number,
                "1.00",
                "短信" + std::to_string(i),
                "2026-12-01 10:00:" + std::to_string(10 + i % 50)};
    }

    static std::vector<std::string> RowCells(ui::ReportList* list, int row) {
        std::vector<std::string> cells;
        for (int column = 0; column < list->ColumnCount(); ++column)
            cells.push_back(ui::ListCell(list, row, column));
        return cells;
    }
    static std::vector<std::string> Column(ui::ReportList* list, int column) {
        std::vector<std::string> cells;
        for (int row = 0; row < ui::ListRowCount(list); ++row)
            cells.push_back(ui::ListCell(list, row, column));
        return cells;
    }
    static std::string Text(QLabel* label) { return ui::LabelText(label); }

    // Keys of the requests of a method that reached the simulator, in order.
    std::vector<sim::Keys> Sent(std::string_view method) {
        std::vector<sim::Keys> sent;
        for (const sim::LoggedRequest& request : sim_.Requests(method)) {
            sim::Keys keys;
            for (const auto& [key, value] : request.keys) {
                if (key != "username" && key != "password") keys.emplace_back(key, value);
            }
            sent.push_back(keys);
        }
        return sent;
    }
};

}  // namespace lz::test
