#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/CredentialProtector.h"

namespace lz {
namespace {

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(CredentialProtectorTest, RoundTripsWithoutTheClearPassword) {
    QTemporaryDir dir;
    const std::string keyDir = dir.path().toStdString() + "/keys/nested";
    CredentialProtector protector(keyDir);
    auto stored = protector.Protect("Secret#123");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rfind(CredentialProtector::kPrefix, 0), 0u);
    EXPECT_EQ(stored->find("Secret"), std::string::npos);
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
    EXPECT_EQ(protector.Unprotect("oldpass1"), "oldpass1");
}

TEST(CredentialProtectorTest, TamperedOrForeignValuesGiveNothing) {
    QTemporaryDir dir;
    CredentialProtector protector(dir.path().toStdString() + "/a");
    std::string stored = *protector.Protect("Secret#123");

    std::string tampered = stored;
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(protector.Unprotect(tampered));
    EXPECT_FALSE(protector.Unprotect("enc1:not base64!"));
    EXPECT_FALSE(protector.Unprotect("enc1:"));

    CredentialProtector otherUser(dir.path().toStdString() + "/b");
    otherUser.Protect("x");  // makes its own key
    EXPECT_FALSE(otherUser.Unprotect(stored));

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
        if (c.busAddress.empty()) {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        } else {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", c.busAddress.c_str(), 1);
        }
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

}  // namespace
}  // namespace lz
