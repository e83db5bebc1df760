// The version file and the package from an update server that speaks HTTPS, with a
// certificate of a CA made for the test.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

#include "UpdateTestSupport.h"
#include "net/HttpRequest.h"
#include "service/ServerConfig.h"
#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"
#include "support/TestCertificates.h"
#include "update/Download.h"
#include "update/VersionCheck.h"

namespace lz {
namespace {

using test::TestCertificateAuthority;
using Files = TestCertificateAuthority::ServerFiles;

TEST(UpdateAddressTest, AnUpdateBaseWithASchemeKeepsIt) {
    struct Case {
        const char* base;
        const char* versionFile;
    };
    for (const Case& c : {Case{"update.example:8080", "http://update.example:8080/dezoz.txt"},
                          Case{"https://update.example:8443", "https://update.example:8443/dezoz.txt"},
                          Case{"HTTPS://update.example", "HTTPS://update.example/dezoz.txt"},
                          Case{"http://update.example:8080", "http://update.example:8080/dezoz.txt"}}) {
        EXPECT_EQ(VersionFileUrl(c.base), c.versionFile) << c.base;
    }
    EXPECT_EQ(PackageUrl("https://update.example:8443"), "https://update.example:8443/dezoz.zip");
}

// The certificate comes from a function because the two authorities are created anew by each
// fixture, after the table of rows.
struct ServerCase {
    const char* name;
    std::function<Files(const TestCertificateAuthority& platform, const TestCertificateAuthority& stranger)>
        serverCertificate;
    bool trusted;
};

// Starts an update server with the row's certificate and lets the client trust the platform
// authority alone. The simulator is held by pointer because its options need certificate files
// that exist only once both authorities are built.
class UpdateOverTlsTest : public testing::TestWithParam<ServerCase> {
protected:
    UpdateOverTlsTest() {
        const Files files = GetParam().serverCertificate(platformCa_, strangerCa_);
        sim::SimOptions options;
        options.tls = sim::TlsFiles{files.certificate.string(), files.key.string()};
        simulator_ = std::make_unique<sim::Simulator>(options);
        // This setting is shared by the whole process, so the destructor clears it again;
        // otherwise later tests would keep pointing at a deleted file.
        ServerConfig::Instance().caFile = platformCa_.CaFile().string();
        // The values run through 0 to 250 and repeat after 251 bytes: index 19 gives 247, index 20
        // gives 9. As 251 divides no usual block size, a lost or swapped block would change the
        // content.
        for (size_t i = 0; i < package_.size(); ++i) package_[i] = static_cast<char>(i * 13 % 251);
        simulator_->PublishUpdate("版本号:2.0", package_);
    }
    ~UpdateOverTlsTest() override { ServerConfig::Instance().caFile.clear(); }

    std::string UpdateBase() const {
        return "https://" + sim::LoopbackAddress(simulator_->Port(sim::Role::Update));
    }

    // Declared before the two authorities, which write their files into it while they are being
    // constructed.
    test::TempDir dir_;
    TestCertificateAuthority platformCa_{dir_.Path(), "platform"};
    TestCertificateAuthority strangerCa_{dir_.Path(), "stranger"};
    std::unique_ptr<sim::Simulator> simulator_;
    std::string package_ = std::string(200 * 1024, '\0');
};

TEST_P(UpdateOverTlsTest, VersionFileAndPackageComeOnlyFromATrustedServer) {
    HttpRequest request;
    EXPECT_EQ(PublishedNewVersion(request, UpdateBase(), "1.0").has_value(), GetParam().trusted);

    const std::filesystem::path target = dir_.Path() / "dezoz.zip";
    std::mutex mutex;
    std::vector<int> kinds;
    DownloadTask task(PackageUrl(UpdateBase()), target, [&](int kind, double) {
        // The callback may run on the download's own thread, hence the lock.
        std::lock_guard lock(mutex);
        kinds.push_back(kind);
    });
    // After this the list can be read without the lock, since the task reports nothing more.
    task.WaitUntilDone();

    if (GetParam().trusted) {
        // The exact list is compared: the size once, then completion. A refused server must report
        // a single failure and no size before it.
        EXPECT_EQ(kinds, (std::vector<int>{DownloadTask::kTotalSize, DownloadTask::kComplete}));
        EXPECT_EQ(test::ReadBytes(target), package_);
        EXPECT_EQ(simulator_->Requests("dezoz.txt").size(), 1u);
        EXPECT_EQ(simulator_->Requests("dezoz.zip").size(), 1u);
    } else {
        EXPECT_EQ(kinds, std::vector<int>{DownloadTask::kFailed});
        EXPECT_FALSE(std::filesystem::exists(target));
        // Neither the finished file nor the partial one may remain after a failure.
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
        // The TLS handshake fails before any HTTP request is sent, so the simulator has recorded
        // none, for the version file or for the package.
        EXPECT_TRUE(simulator_->Requests().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, UpdateOverTlsTest,
    testing::Values(ServerCase{"Trusted",
                               [](const auto& platform, const auto&) {
                                   return platform.IssueServerCertificate("update", {"127.0.0.1"});
                               },
                               true},
                    ServerCase{"ForAnotherHost",
                               [](const auto& platform, const auto&) {
                                   return platform.IssueServerCertificate("update", {"127.0.0.2"});
                               },
                               false},
                    ServerCase{"Expired",
                               [](const auto& platform, const auto&) {
                                   // The validity runs from 48 hours ago to one hour ago, so just
                                   // the date is wrong.
                                   return platform.IssueServerCertificate("update", {"127.0.0.1"},
                                                                          std::chrono::hours(-48),
                                                                          std::chrono::hours(-1));
                               },
                               false},
                    ServerCase{"SignedByAnUnknownCa",
                               [](const auto&, const auto& stranger) {
                                   // Address and dates are right, but the issuer is not the
                                   // authority named in caFile.
                                   return stranger.IssueServerCertificate("update", {"127.0.0.1"});
                               },
                               false}),
    [](const testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
