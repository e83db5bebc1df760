// Bounds of a transfer: time-outs against hosts that never answer, refused
// connections, oversized bodies, and background transfers that are waited for or
// cancelled.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "LoopbackServer.h"
#include "RawSockets.h"
#include "net/HttpRequest.h"

namespace lz {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using test::LoopbackServer;
using test::RawSocket;

// Far beyond every time-out used here, far below the transfer object's defaults: a
// transfer that ignored its time-outs would take minutes.
constexpr auto kSanityBound = std::chrono::seconds(60);

TEST(TransportLibraryTest, ResolvesNamesOffTheCallingThread) {
    // Without signals, only a resolver of its own thread lets the connect time-out
    // cover a name server that does not answer.
    EXPECT_NE(curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS, 0);
}

TEST(SilentHostTest, ReturnsEmptyAfterTheReceiveTimeout) {
    RawSocket silent(/*listening=*/true);
    HttpRequest request;
    request.SetTimeouts(15000, 15000, 15000, 1000);
    request.Open("GET", silent.Url("/sign/username=a&password=b"));
    const auto start = Clock::now();
    request.Send();
    const auto elapsed = Clock::now() - start;
    EXPECT_EQ(request.ResponseBodyText(), "");
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.LastError(), CURLE_OPERATION_TIMEDOUT);
    EXPECT_GE(elapsed, milliseconds(1000));
    EXPECT_LT(elapsed, kSanityBound);
}

TEST(SilentHostTest, StalledUploadEndsAfterTheSendTimeout) {
    // More than the socket buffers of both ends hold, so the upload stalls; only the
    // send time-out is short.
    RawSocket silent(/*listening=*/true);
    HttpRequest request;
    request.SetTimeouts(15000, 15000, 1000, 300000);
    request.Open("POST", silent.Url("/upload"));
    const auto start = Clock::now();
    request.SendBytes(std::string(32 * 1024 * 1024, 'u'));
    const auto elapsed = Clock::now() - start;
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.LastError(), CURLE_OPERATION_TIMEDOUT);
    EXPECT_GE(elapsed, milliseconds(1000));
    EXPECT_LT(elapsed, kSanityBound);
}

TEST(SilentHostTest, SlowButSteadyAnswerIsNotCutOff) {
    // Pauses well below the receive time-out, adding up to well above it.
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 8) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(milliseconds(300));
                return sink.write("x", 1);
            });
        });
    });
    HttpRequest request;
    request.SetTimeouts(15000, 15000, 15000, 1500);
    request.Open("GET", server.Url("/slow"));
    request.Send();
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseBodyText(), "xxxxxxxx");
}

TEST(RefusedConnectionTest, ReturnsEmptyWithAConnectError) {
    RawSocket closed(/*listening=*/false);
    HttpRequest request;
    request.SetTimeouts(15000, 15000, 15000, 15000);
    request.Open("GET", closed.Url("/sign/username=a&password=b"));
    request.Send();
    EXPECT_EQ(request.ResponseBodyText(), "");
    EXPECT_EQ(request.Status(), 0);
    // A refusal, not a time-out: the call did not wait for any limit.
    EXPECT_EQ(request.LastError(), CURLE_COULDNT_CONNECT);
}

class BodyLimitTest : public testing::Test {
protected:
    static constexpr size_t kChunk = 64 * 1024;

    // Bodies served in chunks of one shared buffer, so the server holds none of them whole.
    LoopbackServer server_{[](httplib::Server& s) {
        static const std::string chunk(kChunk, 'a');
        s.Get("/exact", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(HttpRequest::kMaxBodyBytes, "text/plain",
                                          [](size_t offset, size_t length, httplib::DataSink& sink) {
                                              return sink.write(chunk.data(), std::min(length, kChunk));
                                          });
        });
        s.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                return sink.write(chunk.data(), chunk.size());
            });
        });
    }};
};

TEST_F(BodyLimitTest, BodyOfExactlyTheLimitArrives) {
    HttpRequest request;
    request.Open("GET", server_.Url("/exact"));
    request.Send();
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseBody().size(), HttpRequest::kMaxBodyBytes);
}

TEST_F(BodyLimitTest, LargerBodyIsATransportFailure) {
    HttpRequest request;
    request.Open("GET", server_.Url("/endless"));
    request.Send();
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.ResponseBodyText(), "");
    EXPECT_EQ(request.LastError(), CURLE_FILESIZE_EXCEEDED);
}

TEST(AsyncTest, WaitForResponseDeliversTheResponse) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/a", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("async", "text/plain");
        });
    });
    HttpRequest request;
    request.Open("GET", server.Url("/a"), /*async=*/true);
    EXPECT_TRUE(request.Send());
    EXPECT_TRUE(request.WaitForResponse(-1));
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseBodyText(), "async");
}

TEST(AsyncTest, AbortCancelsATransferThatGetsNoAnswer) {
    RawSocket silent(/*listening=*/true);
    HttpRequest request;
    request.SetTimeouts();
    request.Open("GET", silent.Url("/a"), /*async=*/true);
    request.Send();
    EXPECT_FALSE(request.WaitForResponse(200));
    const auto start = Clock::now();
    request.Abort();
    EXPECT_LT(Clock::now() - start, kSanityBound);
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.LastError(), CURLE_ABORTED_BY_CALLBACK);
}

TEST(AsyncTest, DestroyingARequestEndsItsTransfer) {
    RawSocket silent(/*listening=*/true);
    auto request = std::make_unique<HttpRequest>();
    request->SetTimeouts();
    request->Open("GET", silent.Url("/a"), /*async=*/true);
    request->Send();
    const auto start = Clock::now();
    request.reset();
    EXPECT_LT(Clock::now() - start, kSanityBound);
}

TEST(AsyncTest, NextOpenCancelsThePendingTransfer) {
    RawSocket silent(/*listening=*/true);
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/a", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("second", "text/plain");
        });
    });
    HttpRequest request;
    request.SetTimeouts();
    request.Open("GET", silent.Url("/a"), /*async=*/true);
    request.Send();
    request.Open("GET", server.Url("/a"));
    request.Send();
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseBodyText(), "second");
}

}  // namespace
}  // namespace lz
