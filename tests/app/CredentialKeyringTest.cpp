#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "app/CredentialProtector.h"
#include "app/SecretServiceKey.h"
#include "support/FilesHolding.h"
#include "support/PrivateKeyring.h"

namespace lz {
namespace {

using namespace std::chrono_literals;
using test::FilesHolding;
using test::PrivateKeyring;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CredentialKeyringTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(keyring_.Start()); }

    // The client's key storage with this test's keyring, as a new process of it sees it.
    CredentialProtector Client(std::chrono::milliseconds bound = 10s) const {
        return CredentialProtector(KeyDirectory(), SecretServiceKey(bound));
    }
    // Today's key storage: the key file only.
    CredentialProtector FileOnlyClient() const { return CredentialProtector(KeyDirectory()); }

    std::string KeyDirectory() const { return Home().toStdString() + "/.config/lanzetong"; }
    std::string KeyFile() const { return KeyDirectory() + "/credentials.key"; }
    QString Home() const { return dir_.path() + QStringLiteral("/home"); }

    QTemporaryDir dir_;
    PrivateKeyring keyring_{Home()};
};

TEST_F(CredentialKeyringTest, KeyLivesInTheKeyringUnderItsOwnLabel) {
    const auto stored = Client().Protect("Secret#123");
    ASSERT_TRUE(stored);
    // A later process opens it with the key from the keyring.
    EXPECT_EQ(Client().Unprotect(*stored), "Secret#123");

    const auto items = PrivateKeyring::ItemsOf("lanzetong");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].label, "澜泽通用户端：记住的登录密码的密钥");
    EXPECT_EQ(items[0].attributes.at("xdg:schema"), "cn.lanzetong.client.CredentialKey");
    ASSERT_EQ(items[0].secret.size(), 32u);
    // The next password is sealed with the same key: the keyring holds one item.
    ASSERT_TRUE(Client().Protect("Other#456"));
    EXPECT_EQ(PrivateKeyring::ItemsOf("lanzetong").size(), 1u);

    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
    EXPECT_EQ(FilesHolding(dir_.path(), "Secret#123"), std::vector<std::string>{});
    EXPECT_EQ(FilesHolding(dir_.path(), items[0].secret), std::vector<std::string>{});
}

TEST_F(CredentialKeyringTest, KeyFileMovesIntoTheKeyring) {
    const auto stored = FileOnlyClient().Protect("Secret#123");
    ASSERT_TRUE(stored);
    const std::string fileKey = ReadFile(KeyFile());
    ASSERT_EQ(fileKey.size(), 32u);

    EXPECT_EQ(Client().Unprotect(*stored), "Secret#123");
    const auto items = PrivateKeyring::ItemsOf("lanzetong");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].secret, fileKey);
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
    // Opened from the keyring alone from now on.
    EXPECT_EQ(Client().Unprotect(*stored), "Secret#123");
    EXPECT_EQ(FilesHolding(dir_.path(), fileKey), std::vector<std::string>{});
}

TEST_F(CredentialKeyringTest, KeyFileWrittenWhileTheKeyringHungMovesInOnceItAnswers) {
    ASSERT_TRUE(Client().Protect("Old#123"));
    const std::string oldKey = PrivateKeyring::ItemsOf("lanzetong").at(0).secret;
    // The next login is remembered while the keyring does not answer: sealed with a key file.
    keyring_.Hang();
    const auto stored = Client(300ms).Protect("Secret#123");
    keyring_.Resume();
    ASSERT_TRUE(stored);
    const std::string fileKey = ReadFile(KeyFile());
    ASSERT_EQ(fileKey.size(), 32u);
    ASSERT_NE(fileKey, oldKey);

    EXPECT_EQ(Client().Unprotect(*stored), "Secret#123");
    // The key in use is now the keyring's only item, and in no file.
    const auto items = PrivateKeyring::ItemsOf("lanzetong");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].secret, fileKey);
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
    EXPECT_EQ(FilesHolding(dir_.path(), fileKey), std::vector<std::string>{});
    EXPECT_EQ(Client().Unprotect(*stored), "Secret#123");
}

TEST_F(CredentialKeyringTest, MoveBrokenOffBetweenItsTwoStepsIsFinishedByTheNextUse) {
    // The keyring written, the process gone before the file was deleted; then the next
    // start opens the password, or the next login seals a new one.
    struct Case {
        const char* name;
        std::function<void(const std::string& stored)> nextUse;
    };
    const Case cases[] = {
        {"Opening", [&](const std::string& stored) { EXPECT_EQ(Client().Unprotect(stored), "Secret#123"); }},
        {"Sealing", [&](const std::string&) { EXPECT_TRUE(Client().Protect("Other#456")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(KeyFile());
        const auto stored = FileOnlyClient().Protect("Secret#123");
        ASSERT_TRUE(stored);
        const std::string fileKey = ReadFile(KeyFile());
        ASSERT_TRUE(SecretServiceKey(10s).Store(fileKey));

        c.nextUse(*stored);

        EXPECT_FALSE(std::filesystem::exists(KeyFile()));
        const auto items = PrivateKeyring::ItemsOf("lanzetong");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].secret, fileKey);
        EXPECT_EQ(Client().Unprotect(*stored), "Secret#123");
    }
}

TEST_F(CredentialKeyringTest, StaleKeyFileBesideTheKeyInUseGoes) {
    const auto stored = Client().Protect("Secret#123");
    ASSERT_TRUE(stored);
    // A key file of an earlier run whose value has since been sealed again with the keyring's key.
    std::filesystem::create_directories(KeyDirectory());
    std::filesystem::permissions(KeyDirectory(), std::filesystem::perms::owner_all);
    {
        std::ofstream out(KeyFile(), std::ios::binary);
        out << std::string(32, 'k');
    }
    std::filesystem::permissions(KeyFile(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    EXPECT_EQ(Client().Unprotect(*stored), "Secret#123");
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
    EXPECT_EQ(Client().Unprotect(*stored), "Secret#123");
}

TEST_F(CredentialKeyringTest, KeyringGoneAfterRememberingGivesNoPasswordAndMakesNoKey) {
    const auto stored = Client().Protect("Secret#123");
    ASSERT_TRUE(stored);
    keyring_.Stop();

    EXPECT_EQ(Client().Unprotect(*stored), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
    // Remembering goes on with the key file, under its private modes.
    const auto again = Client().Protect("Secret#123");
    ASSERT_TRUE(again);
    EXPECT_EQ(Client().Unprotect(*again), "Secret#123");
    EXPECT_EQ(std::filesystem::status(KeyFile()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(FilesHolding(dir_.path(), "Secret#123"), std::vector<std::string>{});
}

TEST_F(CredentialKeyringTest, HungKeyringIsGivenUpAndTheKeyFileKept) {
    const auto stored = FileOnlyClient().Protect("Secret#123");
    ASSERT_TRUE(stored);
    keyring_.Hang();

    // The bound ends the wait; the key file, not yet in any keyring, still opens the value.
    EXPECT_EQ(Client(300ms).Unprotect(*stored), "Secret#123");
    EXPECT_TRUE(std::filesystem::exists(KeyFile()));

    // A stop request ends a wait that the bound would not end for a long time.
    std::optional<std::string> opened;
    std::jthread opening([&](std::stop_token stop) { opened = Client(1h).Unprotect(*stored, stop); });
    opening.request_stop();
    opening.join();
    EXPECT_EQ(opened, "Secret#123");
    EXPECT_TRUE(std::filesystem::exists(KeyFile()));
}

TEST_F(CredentialKeyringTest, KeyDirectorySettingForcesTheKeyFile) {
    ::setenv("LANZETONG_KEY_DIR", KeyDirectory().c_str(), 1);
    const auto stored = CredentialProtector::ForThisUser().Protect("Secret#123");
    ::unsetenv("LANZETONG_KEY_DIR");
    ASSERT_TRUE(stored);
    EXPECT_EQ(FileOnlyClient().Unprotect(*stored), "Secret#123");
    EXPECT_TRUE(PrivateKeyring::ItemsOf("lanzetong").empty());
}

}  // namespace
}  // namespace lz
