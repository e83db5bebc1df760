// Cookie mode 2 against the simulator's web site: cookies go to the per-user store file,
// which outlives the request object and the process, and libcurl's cookie engine sends
// each request the stored cookies of its host and path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "WebSite.h"
#include "net/CookieStore.h"
#include "net/HttpRequest.h"

namespace lz {
namespace {

using test::TemporaryDataHome;
using test::WebSite;

// The cookies of a Cookie header in name order ("b=2; a=1" gives {"a=1", "b=2"}).
std::vector<std::string> Sorted(const std::string& header) {
    std::vector<std::string> cookies;
    std::stringstream pieces(header);
    for (std::string piece; std::getline(pieces, piece, ';');) {
        // For a piece of blanks only, the search gives npos and erase empties the whole piece,
        // which the next line then drops.
        piece.erase(0, piece.find_first_not_of(' '));
        if (!piece.empty()) cookies.push_back(piece);
    }
    std::sort(cookies.begin(), cookies.end());
    return cookies;
}

// The helpers use a new HttpRequest for each visit, so a cookie can pass from one visit to the
// next only through the store file.
class CookieStoreTest : public testing::Test {
protected:
    // One request in mode 2 on a new object; the Cookie header it carried.
    std::string CookiesSentTo(const std::string& url) {
        // The status is not checked here, unlike in Visit: the callers want the header that was
        // sent, whatever the answer was.
        HttpRequest request;
        request.SetCookieMode(2);
        request.Open("GET", url);
        request.Send();
        return site_.Requests().back().cookieHeader;
    }

    void Visit(const std::string& url, bool keepRemoved = true) {
        HttpRequest request;
        request.SetCookieMode(2);
        request.Open("GET", url);
        request.Send(std::nullopt, keepRemoved);
        EXPECT_EQ(request.Status(), 200) << url;
    }

    static mode_t ModeOf(const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        // The mask strips the file type bits, leaving permissions that compare directly with 0600
        // or 0700. If stat failed, the zeroed struct gives 0.
        return info.st_mode & 0777;
    }

    // Declared before the site, so it exists before the server starts and is destroyed after the
    // server.
    TemporaryDataHome dataHome_;
    WebSite site_;
};

TEST_F(CookieStoreTest, CookiesOutliveTheRequestObjectInAPrivateFile) {
    Visit(site_.SetCookieUrl({"sid=abc; path=/; HttpOnly", "lang=zh"}));
    EXPECT_EQ(Sorted(CookiesSentTo(site_.Url("/echo_cookie"))),
              (std::vector<std::string>{"lang=zh", "sid=abc"}));

    const std::filesystem::path file = dataHome_.StoreFile();
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(file.parent_path()), 0700u);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields are host, subdomain flag, path, secure flag, expiry, name and value, divided by
    // tabs. Expiry 0 marks a cookie without an expiry date. The search accepts text in front of
    // the host, so a marker for HttpOnly would not matter.
    EXPECT_NE(text.find("127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\tabc"), std::string::npos) << text;
    // Only the store file is left behind: no temporary file of a write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(CookieStoreTest, CookiesOutliveTheProcess) {
    auto run = [](const std::string& url) {
        // The child does nothing but exec or _exit, so it never returns into the test run and
        // never runs this process's exit handlers. Status 127 reports that the program could not
        // be started.
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl(LANZETONG_COOKIE_STORE_PROGRAM, LANZETONG_COOKIE_STORE_PROGRAM, url.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child ended by a signal has no exit status and gives -1, so the callers' comparison
        // with 0 fails for it too.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(run(site_.SetCookieUrl({"sid=from-first-run"})), 0);
    ASSERT_EQ(run(site_.Url("/echo_cookie")), 0);
    const std::vector<sim::LoggedRequest> log = site_.Requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].cookieHeader, "sid=from-first-run");
}

struct RemovalCase {
    const char* name;
    std::string setCookieLine;
    bool keepRemoved;
    std::vector<std::string> sent;
};

class StoreRemovalTest : public CookieStoreTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(StoreRemovalTest, RemovedAndEmptyCookiesFollowKeepRemoved) {
    Visit(site_.SetCookieUrl({"a=1", "b=2"}));
    // The second visit applies one line to the stored a=1 and b=2, so b=2 shows that other cookies
    // are left alone.
    Visit(site_.SetCookieUrl({GetParam().setCookieLine}), GetParam().keepRemoved);
    EXPECT_EQ(Sorted(CookiesSentTo(site_.Url("/echo_cookie"))), GetParam().sent);
}

// Unlike the jar of mode 1, the store does not drop a cookie on "deleted" when keepRemoved is
// false: it empties the value and "a=" is still sent. A value of blanks counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRemovalTest,
    testing::Values(
        RemovalCase{"RemovalKept", "a=deleted; expires=Thu, 01 Jan 1970 00:00:00 GMT", true, {"a=1", "b=2"}},
        RemovalCase{"RemovalEmptiesTheValue", "a=deleted", false, {"a=", "b=2"}},
        RemovalCase{"BlankValueKept", "a=  ", true, {"a=1", "b=2"}},
        RemovalCase{"BlankValueWritten", "a=", false, {"a=", "b=2"}},
        RemovalCase{"Replaced", "a=9; path=/", true, {"a=9", "b=2"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CookieStoreTest, StoredCookiesGoOnlyToTheirHostAndPath) {
    HttpRequest request;
    request.SetCookieMode(2);
    request.Open("GET", site_.Url("/deep/dir/page"));
    // The cookies are filed under the URL opened just before, with its directory /deep/dir as
    // path. A tab would split the value into two fields of the store file and a pair without a
    // name can't be stored, so only deep=1 remains.
    request.SetCookie("deep=1; bad=tab\there; =nameless");
    request.Open("GET", site_.Url("/echo_cookie"));
    // This one is filed under the directory "/", which covers every path of the host. That is why
    // the later request to /deep/dir/other carries both top=1 and deep=1.
    request.SetHeader("Cookie", "top=1");
    request.Send();
    EXPECT_EQ(request.ResponseBodyText(), "top=1");

    request.Open("GET", site_.Url("/deep/dir/other"));
    request.Send();
    // The site has no such page, but it logs the request all the same, and the log is what counts
    // here.
    EXPECT_EQ(request.Status(), 404);
    EXPECT_EQ(Sorted(site_.Requests().back().cookieHeader), (std::vector<std::string>{"deep=1", "top=1"}));

    // The same server under another host name is another site.
    request.Open("GET", "http://localhost:" + std::to_string(site_.Port()) + "/echo_cookie");
    request.Send();
    // The name localhost may lead to an address on which the server doesn't listen; the check is
    // then skipped.
    if (request.Status() == 200) {
        EXPECT_EQ(request.ResponseBodyText(), "");
    }
}

TEST_F(CookieStoreTest, PairsThatWouldReadAsOtherCookiesAreNotStored) {
    const CookieStore store = CookieStore::ForUser();
    // Put returns true when it stores at least some of the pairs. "a;b", "2;d=3" and "e=f" would
    // change meaning in a Cookie header, so only ok=5 gets a line.
    ASSERT_TRUE(store.Put("http://h.test/", {{"a;b", "1"}, {"c", "2;d=3"}, {"e=f", "4"}, {"ok", "5"}}));
    const std::vector<std::string> lines = store.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front(), "h.test\tFALSE\t/\tFALSE\t0\tok\t5");
    // The explicit length 6 keeps the NUL and the text behind it in the value. With its only pair
    // refused, Put returns false and the file stays as it was.
    EXPECT_FALSE(store.Put("http://h.test/", {{"x", std::string("1\0;y=2", 6)}}));
    // The file would read a leading dot as "and subdomains" and drop it.
    EXPECT_FALSE(store.Put("http://..h.test/", {{"x", "1"}}));
    EXPECT_EQ(store.Lines(), lines);
}

// libcurl counts 127.0.0.1 as a secure context, as browsers do; 127.0.0.2 it does not.
TEST_F(CookieStoreTest, SecureCookieKeepsItsFlagAndStaysOffPlainHttp) {
    test::RequestLog log;
    const test::LoopbackServer host(
        [&log](httplib::Server& server) {
            server.Get("/set", [](const httplib::Request&, httplib::Response& response) {
                response.set_header("Set-Cookie", "s=1; path=/; Secure");
                response.set_header("Set-Cookie", "p=2");
            });
            server.Get("/echo",
                       [&log](const httplib::Request& request, httplib::Response&) { log.Add(request); });
        },
        "127.0.0.2");
    Visit(host.Url("/set"));
    const std::vector<std::string> lines = CookieStore::ForUser().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "127.0.0.2\tFALSE\t/\tTRUE\t0\ts\t1"), lines.end());

    HttpRequest request;
    request.SetCookieMode(2);
    request.Open("GET", host.Url("/echo"));
    request.Send();
    ASSERT_EQ(log.All().size(), 1u);
    EXPECT_EQ(log.All().front().get_header_value("Cookie"), "p=2");
}

TEST_F(CookieStoreTest, UnwritableStoreLeavesRequestsWorking) {
    // The data directory's place is taken by a file: nothing can be stored.
    std::filesystem::create_directories(dataHome_.StoreFile().parent_path().parent_path());
    // With a plain file at this path, the directory for the store can't be created. The temporary
    // stream closes at the end of the statement, so the file is complete before the request
    // starts.
    std::ofstream(dataHome_.StoreFile().parent_path()) << "not a directory";
    HttpRequest request;
    request.SetCookieMode(2);
    request.Open("GET", site_.SetCookieUrl({"a=1"}));
    request.Send();
    EXPECT_EQ(request.Status(), 200);
    // The flag follows the response, not the outcome of the write.
    EXPECT_TRUE(request.CookiesChanged());
    EXPECT_EQ(CookiesSentTo(site_.Url("/echo_cookie")), "");
}

TEST_F(CookieStoreTest, DamagedStoreFileIsReadAsFarAsItGoes) {
    Visit(site_.SetCookieUrl({"a=1"}));
    // Appended behind the valid line for a=1: a line without tabs, a line of empty fields and a
    // very long last line with no line break.
    std::ofstream(dataHome_.StoreFile(), std::ios::app) << "garbage line\n\t\t\t\n"
                                                        << std::string(100000, 'x');
    // This visit reads the damaged file and writes it again with b=2 added, so a=1 has to survive
    // the reading and the rewriting.
    Visit(site_.SetCookieUrl({"b=2"}));
    EXPECT_EQ(Sorted(CookiesSentTo(site_.Url("/echo_cookie"))), (std::vector<std::string>{"a=1", "b=2"}));
}

}  // namespace
}  // namespace lz
