/*
 * Checks how a remembered password is sealed with a key kept in a directory, what is refused, and
 * where that directory lies. The tests build several CredentialProtector objects over one
 * directory to stand for successive program runs, so the key has to come back from disk.
 * KeyPlaceTest seals a value in a private directory, spoils the owner or mode of one path, expects
 * refusal, and puts the path back before the next case. The bus and home tests change environment
 * variables, which belong to the whole process, so their order against the calls under test
 * matters.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/CredentialProtector.h"
#include "service/HomeDirectory.h"
#include "service/ServerConfig.h"

namespace lz {
namespace {

mode_t ModeOf(const std::string& path) {
    // Zeroed first, so a path that cannot be read yields mode 0 and fails the comparisons with
    // 0700 or 0600.
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type bits, leaving a value that compares directly with an octal mode
    // such as 0700.
    return info.st_mode & 0777;
}

TEST(CredentialProtectorTest, RoundTripsWithoutTheClearPassword) {
    QTemporaryDir dir;
    // Two levels that do not exist yet, so Protect has to create the directory as well as the key.
    const std::string keyDir = dir.path().toStdString() + "/keys/nested";
    CredentialProtector protector(keyDir);
    auto stored = protector.Protect("Secret#123");
    ASSERT_TRUE(stored);
    // rfind with start position 0 can match at the front alone, which makes it a test for the
    // prefix.
    EXPECT_EQ(stored->rfind(CredentialProtector::kPrefix, 0), 0u);
    EXPECT_EQ(stored->find("Secret"), std::string::npos);
    // The login window stores user name and sealed password as "name|value", so a separator inside
    // the value would break the split.
    EXPECT_EQ(stored->find('|'), std::string::npos);
    EXPECT_EQ(protector.Unprotect(*stored), "Secret#123");
    EXPECT_EQ(ModeOf(keyDir), 0700u);
    EXPECT_EQ(ModeOf(keyDir + "/credentials.key"), 0600u);
    // Each protection uses a fresh nonce.
    EXPECT_NE(protector.Protect("Secret#123"), stored);
}

TEST(CredentialProtectorTest, PlainLegacyValueIsReadAsItIs) {
    QTemporaryDir dir;
    CredentialProtector protector(dir.path().toStdString());
    // Without the prefix the value counts as clear text and comes back unchanged, although this
    // directory holds no key.
    EXPECT_EQ(protector.Unprotect("oldpass1"), "oldpass1");
}

TEST(CredentialProtectorTest, TamperedOrForeignValuesGiveNothing) {
    QTemporaryDir dir;
    CredentialProtector protector(dir.path().toStdString() + "/a");
    std::string stored = *protector.Protect("Secret#123");

    std::string tampered = stored;
    // Swaps one character for a different one whatever it was: 'A' becomes 'B', anything else
    // becomes 'A'. The third place from the end lies before the padding, which takes at most two
    // characters.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(protector.Unprotect(tampered));
    // Text that does not decode and, below, a bare prefix must both give an empty result rather
    // than be taken for clear text.
    EXPECT_FALSE(protector.Unprotect("enc1:not base64!"));
    EXPECT_FALSE(protector.Unprotect("enc1:"));

    CredentialProtector otherUser(dir.path().toStdString() + "/b");
    otherUser.Protect("x");  // makes its own key
    EXPECT_FALSE(otherUser.Unprotect(stored));

    // A key that is gone must read as "no password"; nothing in this directory was ever sealed or
    // created.
    CredentialProtector keyLost(dir.path().toStdString() + "/missing");
    EXPECT_FALSE(keyLost.Unprotect(stored));
}

TEST(CredentialProtectorTest, WithoutASessionBusTheKeyFileIsUsed) {
    QTemporaryDir dir;
    // Where a session bus would otherwise be looked for; never the developer's own.
    ::setenv("XDG_RUNTIME_DIR", dir.path().toUtf8().constData(), 1);
    ::unsetenv("DISPLAY");
    struct Case {
        const char* name;
        std::string busAddress;  // empty: none at all
    };
    for (const Case& c : {Case{"NoAddress", ""},
                          Case{"NobodyListening", "unix:path=" + dir.path().toStdString() + "/no-bus"}}) {
        SCOPED_TRACE(c.name);
        // An empty address removes the variable altogether, which is a different case from an
        // address where nobody listens.
        if (c.busAddress.empty()) {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        } else {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", c.busAddress.c_str(), 1);
        }
        // A directory for each case, so the second cannot pass by finding the key file the first
        // one made.
        const std::string keyDir = dir.path().toStdString() + "/" + c.name;
        CredentialProtector protector(keyDir, SecretServiceKey(std::chrono::seconds(10)));
        const auto stored = protector.Protect("Secret#123");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->find("Secret"), std::string::npos);
        EXPECT_EQ(protector.Unprotect(*stored), "Secret#123");
        EXPECT_EQ(ModeOf(keyDir), 0700u);
        EXPECT_EQ(ModeOf(keyDir + "/credentials.key"), 0600u);
    }
}

// A key remembered in a private place, then the place changed under it.
class KeyPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        stored_ = *CredentialProtector(KeyDir()).Protect("Secret#123");
        key_ = ReadFile(KeyFile());
        // ReadFile gives an empty string for a missing file, so without this size check the later
        // comparison with key_ could match two absent files.
        ASSERT_EQ(key_.size(), 32u);
    }

    // The place must be refused: the key in it opens nothing, no key is made or written
    // there, and the user is told which path is wrong.
    void ExpectRefused(const std::string& place) {
        // A new object has to judge the place as it is now, after the change of mode or owner.
        CredentialProtector protector(KeyDir());
        EXPECT_EQ(protector.Unprotect(stored_), std::nullopt);
        EXPECT_EQ(protector.Protect("Secret#123"), std::nullopt);
        // Read after both calls, so a key replaced by either Unprotect or Protect would show.
        EXPECT_EQ(ReadFile(KeyFile()), key_);
        const std::string problem = protector.StorageProblem();
        EXPECT_NE(problem.find(place + " 不属于当前用户，或其他用户可以写入。"), std::string::npos)
            << problem;
    }

    std::string KeyDir() const { return dir_.path().toStdString() + "/keys"; }
    std::string KeyFile() const { return KeyDir() + "/credentials.key"; }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    QTemporaryDir dir_;
    std::string stored_;
    std::string key_;
};

TEST_F(KeyPlaceTest, PrivatePlaceIsUsed) {
    CredentialProtector protector(KeyDir());
    EXPECT_EQ(protector.StorageProblem(), "");
    EXPECT_EQ(protector.Unprotect(stored_), "Secret#123");
}

TEST_F(KeyPlaceTest, PlaceOthersMayWriteIsRefused) {
    struct Case {
        const char* name;
        std::string path;
        mode_t mode;
    };
    // The group cases show that write permission for the group is enough to refuse: 0770 and 0620
    // give others nothing.
    for (const Case& c :
         {Case{"DirectoryWritableByAll", KeyDir(), 0777}, Case{"DirectoryWritableByGroup", KeyDir(), 0770},
          Case{"KeyFileWritableByAll", KeyFile(), 0666}, Case{"KeyFileWritableByGroup", KeyFile(), 0620}}) {
        SCOPED_TRACE(c.name);
        // The old mode is put back after the check, so the next case has a single fault, and the
        // same key must then open the value again.
        const mode_t before = ModeOf(c.path);
        ASSERT_EQ(::chmod(c.path.c_str(), c.mode), 0);
        ExpectRefused(c.path);
        ASSERT_EQ(::chmod(c.path.c_str(), before), 0);
        EXPECT_EQ(CredentialProtector(KeyDir()).Unprotect(stored_), "Secret#123");
    }
}

TEST_F(KeyPlaceTest, PlaceOfAnotherUserIsRefused) {
    constexpr uid_t kNobody = 65534;
    for (const std::string& path : {KeyDir(), KeyFile()}) {
        SCOPED_TRACE(path);
        // A group of -1 leaves the group as it is, so the owner is the one thing that changes.
        if (::chown(path.c_str(), kNobody, static_cast<gid_t>(-1)) != 0) {
            GTEST_SKIP() << "giving a file to another user needs root";
        }
        ExpectRefused(path);
        ASSERT_EQ(::chown(path.c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
        EXPECT_EQ(CredentialProtector(KeyDir()).Unprotect(stored_), "Secret#123");
    }
}

// HOME unset, as for a program a service or a scheduler starts, or set to no directory.
TEST(UserHomeTest, HomeComesFromThePasswordDatabaseWhenHomeIsNone) {
    passwd* entry = ::getpwuid(::geteuid());
    ASSERT_TRUE(entry && entry->pw_dir);
    // Copied at once, because getpwuid returns storage that a later lookup may overwrite.
    const std::string home = entry->pw_dir;
    const char* saved = std::getenv("HOME");
    // The text is copied because setenv may invalidate the pointer; afterwards saved serves just
    // to tell an unset HOME from an empty one.
    const std::string savedHome = saved ? saved : "";
    // These settings can name the directories themselves and would hide what is derived from HOME.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "LANZETONG_KEY_DIR", "LANZETONG_STORE_ROOT"})
        ::unsetenv(name);
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(value ? value : "(unset)");
        if (value) {
            ::setenv("HOME", value, 1);
        } else {
            ::unsetenv("HOME");
        }
        EXPECT_EQ(UserHomeDirectory(), home);
        EXPECT_EQ(CredentialProtector::DefaultKeyDirectory(), home + "/.config/lanzetong");
        EXPECT_EQ(Settings::StoreRoot(), home + "/.local/share/lanzetong");
    }
    ::setenv("HOME", "/home/someone", 1);
    // The counterpart: an absolute HOME is used as given, and the directory need not be the one in
    // the password database.
    EXPECT_EQ(CredentialProtector::DefaultKeyDirectory(), "/home/someone/.config/lanzetong");
    EXPECT_EQ(Settings::StoreRoot(), "/home/someone/.local/share/lanzetong");
    if (saved) {
        ::setenv("HOME", savedHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

}  // namespace
}  // namespace lz
