#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "service/AccountState.h"
#include "sim/Simulator.h"
#include "support/SimEnvironment.h"
#include "ui/MessageBox.h"

namespace lz::test {

// A client as on a new machine: the demo simulator, an empty store and key directory of
// the test's own, no account, no message shown yet.
class FreshClient : public ::testing::Test {
protected:
    void SetUp() override {
        simulator_ = std::make_unique<sim::Simulator>(sim::SimOptions{.demoData = true});
        ExportClientEnvironment(*simulator_);
        ::setenv("LANZETONG_STORE_ROOT", StoreRoot().c_str(), 1);
        ::setenv("LANZETONG_KEY_DIR", KeyDirectory().c_str(), 1);
        AccountState::Instance() = AccountState{};
        ui::MessageBox::ClearShown();
    }

    std::string StoreRoot() const { return dir_.path().toStdString() + "/store"; }
    std::string KeyDirectory() const { return dir_.path().toStdString() + "/keys"; }

    QTemporaryDir dir_;
    std::unique_ptr<sim::Simulator> simulator_;
};

}  // namespace lz::test
