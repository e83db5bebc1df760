// Transfers over https: which certificates are accepted, and redirects that would leave TLS.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "LoopbackServer.h"
#include "net/HttpRequest.h"
#include "support/TestCertificates.h"
#include "support/TlsLoopbackServer.h"

namespace lz {
namespace {

using test::LoopbackServer;
using test::TestCertificateAuthority;
using test::TlsLoopbackServer;
using Files = TestCertificateAuthority::ServerFiles;

// Declaration order matters here: the authorities call Dir() in their initialisers, so dir_ has to
// be constructed before them. Destruction runs in reverse, so the directory outlives both
// authorities.
class TlsTest : public testing::Test {
protected:
    std::filesystem::path Dir() const { return dir_.path().toStdString(); }

    QTemporaryDir dir_;
    // Both authorities work in the same directory and are told apart by the name they are given.
    // The client is made to trust only this one; strangerCa_ signs certificates that must be
    // refused.
    TestCertificateAuthority platformCa_{Dir(), "platform"};
    TestCertificateAuthority strangerCa_{Dir(), "stranger"};
    // Requests that reached a handler of any server of the test.
    std::atomic<int> served_ = 0;
};

// The certificate and the CA file are functions rather than values because the rows are built when
// the suite is registered, before a fixture and its authorities exist. The test body calls them
// with the authorities of its own fixture.
struct CertificateCase {
    const char* name;
    // The certificate the server shows.
    std::function<Files(const TlsTest& test, const TestCertificateAuthority& platform,
                        const TestCertificateAuthority& stranger)>
        serverCertificate;
    // The CA file the client trusts; empty for the system's store.
    std::function<std::string(const TestCertificateAuthority& platform)> caFile;
    // Drives the other expectations too: kAnswered goes with the body "ok" and one served request,
    // anything else with an empty body and none.
    HttpRequest::Outcome outcome;
};

class CertificateTest : public TlsTest, public testing::WithParamInterface<CertificateCase> {};

TEST_P(CertificateTest, OnlyTheRightCertificateGetsTheRequest) {
    const Files files = GetParam().serverCertificate(*this, platformCa_, strangerCa_);
    // The server is a local of the test, so it is destroyed before the fixture member served_ that
    // its handler increments.
    TlsLoopbackServer server(files, [this](httplib::Server& s) {
        s.Get("/sign/username=a&password=b", [this](const httplib::Request&, httplib::Response& response) {
            // Runs on a thread of the server while the test thread waits in Send, hence the atomic
            // counter.
            ++served_;
            response.set_content("ok", "text/plain");
        });
    });
    HttpRequest request;
    // Has to come before Send, whose handshake depends on it. An empty string selects the system's
    // store.
    request.SetCaFile(GetParam().caFile(platformCa_));
    request.Open("GET", server.Url("/sign/username=a&password=b"));
    request.Send();

    // The outcome is a coarse class, so a failing row also prints the underlying error code.
    EXPECT_EQ(request.LastOutcome(), GetParam().outcome) << request.LastError();
    const bool answered = GetParam().outcome == HttpRequest::Outcome::kAnswered;
    EXPECT_EQ(request.ResponseBodyText(), answered ? "ok" : "");
    // Nothing of the request (the credentials are in its path) reaches a server refused.
    EXPECT_EQ(served_.load(), answered ? 1 : 0);
}

// Also used by the row whose server certificate comes from the stranger: the client's trust stays
// the same there and only the signer changes.
std::string PlatformCa(const TestCertificateAuthority& platform) {
    return platform.CaFile().string();
}

// The first row is the accepted baseline. The others depart from it in one respect, the address,
// the validity period, the signer or the CA file, so a rejection points at that one check.
INSTANTIATE_TEST_SUITE_P(
    Certificates, CertificateTest,
    testing::Values(CertificateCase{"SignedByTheTrustedCaForThisAddress",
                                    [](const TlsTest&, const auto& platform, const auto&) {
                                        return platform.IssueServerCertificate("good", {"127.0.0.1"});
                                    },
                                    PlatformCa, HttpRequest::Outcome::kAnswered},
                    CertificateCase{"ForAnotherHost",
                                    [](const TlsTest&, const auto& platform, const auto&) {
                                        return platform.IssueServerCertificate("other-host", {"127.0.0.2"});
                                    },
                                    PlatformCa, HttpRequest::Outcome::kCertificateRejected},
                    CertificateCase{"Expired",
                                    [](const TlsTest&, const auto& platform, const auto&) {
                                        // The validity window runs from 48 to 24 hours ago; signer
                                        // and address are right, so only the dates can cause the
                                        // rejection.
                                        return platform.IssueServerCertificate("expired", {"127.0.0.1"},
                                                                               std::chrono::hours(-48),
                                                                               std::chrono::hours(-24));
                                    },
                                    PlatformCa, HttpRequest::Outcome::kCertificateRejected},
                    CertificateCase{"NotYetValid",
                                    [](const TlsTest&, const auto& platform, const auto&) {
                                        // The mirror of the expired row: the window opens 24 hours
                                        // from now, which tests the start date as well as the end
                                        // date.
                                        return platform.IssueServerCertificate("future", {"127.0.0.1"},
                                                                               std::chrono::hours(24),
                                                                               std::chrono::hours(48));
                                    },
                                    PlatformCa, HttpRequest::Outcome::kCertificateRejected},
                    CertificateCase{"SignedByAnUnknownCa",
                                    [](const TlsTest&, const auto&, const auto& stranger) {
                                        return stranger.IssueServerCertificate("stranger", {"127.0.0.1"});
                                    },
                                    PlatformCa, HttpRequest::Outcome::kCertificateRejected},
                    // A CA file is trusted alone: the system's authorities do not stand beside it, and
                    // without one the test's own CA is a stranger to the system's store.
                    CertificateCase{"TrustedCaNotInTheSystemStore",
                                    [](const TlsTest&, const auto& platform, const auto&) {
                                        return platform.IssueServerCertificate("system", {"127.0.0.1"});
                                    },
                                    [](const auto&) { return std::string(); },
                                    HttpRequest::Outcome::kCertificateRejected},
                    CertificateCase{"CaFileMissing",
                                    [](const TlsTest&, const auto& platform, const auto&) {
                                        // The certificate itself is good. The client gets the CA
                                        // file's path with ".gone" appended, and the unusable
                                        // trust file has to count as a rejected certificate, not
                                        // as kBroken or as permission to skip the check.
                                        return platform.IssueServerCertificate("missing", {"127.0.0.1"});
                                    },
                                    [](const auto& platform) { return platform.CaFile().string() + ".gone"; },
                                    HttpRequest::Outcome::kCertificateRejected}),
    [](const testing::TestParamInfo<CertificateCase>& info) { return std::string(info.param.name); });

TEST_F(TlsTest, ServerAddressedAsTheSecondLoopbackHostAcceptsItsOwnCertificate) {
    // The other-host case above fails for the name alone: the same kind of certificate,
    // issued for the address the client asks, passes.
    const Files files = platformCa_.IssueServerCertificate("second", {"127.0.0.2"});
    TlsLoopbackServer server(
        files,
        [](httplib::Server& s) {
            s.Get("/x", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("ok", "text/plain");
            });
        },
        "127.0.0.2");
    HttpRequest request;
    request.SetCaFile(platformCa_.CaFile().string());
    request.Open("GET", server.Url("/x"));
    request.Send();
    EXPECT_EQ(request.ResponseBodyText(), "ok") << request.LastError();
}

struct RedirectCase {
    const char* name;
    // Mode 0 leaves the following of redirects to the transfer, while 1 and 2 go hop by hop, so
    // the refusal has to hold on both paths.
    int cookieMode;
    // The chain starts on plain http and passes https before the hop back.
    bool startsInTheClear;
};

class DowngradeTest : public TlsTest, public testing::WithParamInterface<RedirectCase> {};

// The full chain is entry /up (http), secure /down (https), plain /clear (http). The servers are
// built from the last hop backwards, because a port, and so a URL, is known only once its server
// exists.
TEST_P(DowngradeTest, RedirectFromHttpsToHttpIsRefused) {
    std::atomic<int> plainRequests = 0;
    LoopbackServer plain([&](httplib::Server& s) {
        s.Get("/clear", [&](const httplib::Request&, httplib::Response& response) {
            ++plainRequests;
            response.set_content("in the clear", "text/plain");
        });
    });
    // The handlers capture these URL strings by reference, so each string is declared before the
    // server that redirects to it and outlives it.
    const std::string clearUrl = plain.Url("/clear");
    TlsLoopbackServer secure(platformCa_.IssueServerCertificate("secure", {"127.0.0.1"}),
                             [&](httplib::Server& s) {
                                 s.Get("/down", [&](const httplib::Request&, httplib::Response& response) {
                                     response.set_redirect(clearUrl);
                                 });
                             });
    const std::string downUrl = secure.Url("/down");
    LoopbackServer entry([&](httplib::Server& s) {
        s.Get("/up",
              [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(downUrl); });
    });

    HttpRequest request;
    request.SetCaFile(platformCa_.CaFile().string());
    request.SetCookieMode(GetParam().cookieMode);
    request.Open("GET", GetParam().startsInTheClear ? entry.Url("/up") : downUrl);
    request.Send();

    // The hop must be refused before anything is sent in the clear; an empty body alone would not
    // prove that.
    EXPECT_EQ(plainRequests.load(), 0);
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.ResponseBodyText(), "");
    // kBroken rather than kCertificateRejected shows that the redirect ended the request, not a
    // fault in the certificate setup.
    EXPECT_EQ(request.LastOutcome(), HttpRequest::Outcome::kBroken);
}

INSTANTIATE_TEST_SUITE_P(Chains, DowngradeTest,
                         testing::Values(RedirectCase{"ByTheTransfer", 0, false},
                                         RedirectCase{"ByTheTransferAfterAnUpgrade", 0, true},
                                         RedirectCase{"HopByHopWithTheJar", 1, false},
                                         RedirectCase{"HopByHopAfterAnUpgrade", 1, true},
                                         RedirectCase{"HopByHopWithTheStore", 2, false}),
                         [](const testing::TestParamInfo<RedirectCase>& info) {
                             return std::string(info.param.name);
                         });

// Counterpart of DowngradeTest: a client that refused every redirect from https would pass there
// but fails here.
TEST_F(TlsTest, RedirectsThatStayOnHttpsAreFollowed) {
    // One certificate serves both servers, since it is issued for an address and the two differ
    // only in port.
    const Files files = platformCa_.IssueServerCertificate("stay", {"127.0.0.1"});
    TlsLoopbackServer target(files, [](httplib::Server& s) {
        s.Get("/to", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("arrived", "text/plain");
        });
    });
    const std::string toUrl = target.Url("/to");
    TlsLoopbackServer from(files, [&](httplib::Server& s) {
        s.Get("/from",
              [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(toUrl); });
    });
    // One mode for each way of following redirects, with a new request each time so that no state
    // carries over.
    for (int mode : {0, 1}) {
        HttpRequest request;
        request.SetCaFile(platformCa_.CaFile().string());
        request.SetCookieMode(mode);
        request.Open("GET", from.Url("/from"));
        request.Send();
        EXPECT_EQ(request.ResponseBodyText(), "arrived")
            << "cookie mode " << mode << ", error " << request.LastError();
    }
}

}  // namespace
}  // namespace lz
