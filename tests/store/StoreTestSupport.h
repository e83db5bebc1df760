/*
 * Provides the fixtures and file helpers for the store tests. TempDirTest gives each test a
 * directory of its own, and OpenStoreTest builds on it with a store that already has a database
 * and one table. The free functions read and write the disk without going through the store, so a
 * test can compare what the store says with what is really there.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "store/TableStore.h"

namespace lz::test {

// A fresh directory for each test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanzetong-store-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so the pattern must be
        // writable and is copied to dir_ only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

// A store under <temp>/root with the settings database and one table, the way the client
// sets itself up at start.
class OpenStoreTest : public TempDirTest {
protected:
    static constexpr const char* kTable = "商户信息";

    void SetUp() override {
        // Must come first, since the root lies below dir_.
        TempDirTest::SetUp();
        root_ = (dir_ / "root").string();
        ASSERT_EQ(mkdir(root_.c_str(), 0700), 0);
        std::string error;
        ASSERT_TRUE(store_.CreateDatabase(root_, "设置", error)) << error;
        ASSERT_TRUE(store_.CreateTable(kTable, error)) << error;
    }

    // On disk a table sits in its database's directory, which sits in the root.
    std::filesystem::path TablePath() const { return std::filesystem::path(root_) / "设置" / kTable; }

    std::string root_;
    TableStore store_;
};

inline std::string FileBytes(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void PutFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Existing content is replaced; the temporary stream closes at the end of the statement, so
    // the bytes are written by then.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every path below dir, relative to it.
inline std::set<std::string> Tree(const std::filesystem::path& dir) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        paths.insert(std::filesystem::relative(entry.path(), dir).string());
    }
    return paths;
}

inline mode_t PermissionBits(const std::filesystem::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type but keeps the setuid, setgid and sticky bits along with the
    // permissions.
    return info.st_mode & 07777;
}

}  // namespace lz::test
