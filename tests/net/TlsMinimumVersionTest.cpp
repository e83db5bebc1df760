// The client speaks TLS 1.2 at least even where the system's OpenSSL would accept older
// protocols: this test runs with an OpenSSL configuration that allows TLS 1.0 and 1.1.
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <QTemporaryDir>

#include "net/HttpRequest.h"
#include "support/TestCertificates.h"
#include "support/TlsLoopbackServer.h"

namespace lz {
namespace {

using test::TestCertificateAuthority;
using test::TlsLoopbackServer;

struct VersionCase {
    const char* name;
    int serverMaxVersion;
    bool answered;
};

class TlsMinimumVersionTest : public testing::TestWithParam<VersionCase> {
protected:
    QTemporaryDir dir_;
    TestCertificateAuthority ca_{dir_.path().toStdString(), "platform"};
};

TEST_P(TlsMinimumVersionTest, ServerThatSpeaksOnlyOlderProtocolsIsRefused) {
    ASSERT_NE(std::getenv("OPENSSL_CONF"), nullptr) << "run through CTest, which sets OPENSSL_CONF";
    TlsLoopbackServer server(ca_.IssueServerCertificate("old", {"127.0.0.1"}), [](httplib::Server& s) {
        s.Get("/x", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        });
    });
    SSL_CTX* context = server.Context();
    SSL_CTX_set_security_level(context, 0);
    SSL_CTX_set_min_proto_version(context, TLS1_VERSION);
    SSL_CTX_set_max_proto_version(context, GetParam().serverMaxVersion);

    HttpRequest request;
    request.SetCaFile(ca_.CaFile().string());
    request.Open("GET", server.Url("/x"));
    request.Send();
    EXPECT_EQ(request.ResponseBodyText(), GetParam().answered ? "ok" : "") << request.LastError();
}

INSTANTIATE_TEST_SUITE_P(
    Versions, TlsMinimumVersionTest,
    testing::Values(VersionCase{"Tls10", TLS1_VERSION, false}, VersionCase{"Tls11", TLS1_1_VERSION, false},
                    VersionCase{"Tls12", TLS1_2_VERSION, true}, VersionCase{"Tls13", TLS1_3_VERSION, true}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
