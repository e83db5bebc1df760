#include <gtest/gtest.h>

#include <string>

#include "RawGet.h"
#include "encoding/Gbk.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using test::RawGet;

class UpdateFilesTest : public testing::Test {
protected:
    int UpdatePort() const { return sim.Port(Role::Update); }

    Simulator sim;
};

TEST_F(UpdateFilesTest, NothingPublishedIsNotFound) {
    for (const char* file : {"/dezoz.txt", "/dezoz.zip"}) {
        auto reply = RawGet(UpdatePort(), file);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404) << file;
    }
}

TEST_F(UpdateFilesTest, PublishedVersionIsGbkAndPackageIsByteExact) {
    // The length is given because of the zero byte inside: two letters, five escaped bytes and the
    // five of " rest" make 12.
    const std::string package("PK\x03\x04\x00\xff\x80 rest", 12);
    sim.PublishUpdate("澜泽通 版本号:1.1", package);

    auto version = RawGet(UpdatePort(), "/dezoz.txt");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);
    EXPECT_EQ(version->body, Utf8ToGbk("澜泽通 版本号:1.1"));

    auto zip = RawGet(UpdatePort(), "/dezoz.zip");
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->status, 200);
    EXPECT_EQ(zip->body, package);
    EXPECT_EQ(zip->contentType, "application/zip");
}

TEST_F(UpdateFilesTest, FilesAreServedOnTheUpdatePortOnly) {
    // Publishing first makes sure that each 404 below is due to the target or the port and not to
    // a missing file.
    sim.PublishUpdate("版本号:1.1", "zip");
    for (const char* target : {"/dezoz.txt/extra", "/dezoz.txtx", "/other.txt"}) {
        auto reply = RawGet(UpdatePort(), target);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404) << target;
    }
    auto elsewhere = RawGet(sim.Port(Role::Account), "/dezoz.txt");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 404);
}

TEST_F(UpdateFilesTest, DownloadCanBeHeldUpLikeAnyMethod) {
    sim.PublishUpdate("版本号:1.1", "zip");
    // For hanging, the file name without its slash serves as the method name.
    sim.SetHang("dezoz.zip", true);
    EXPECT_FALSE(RawGet(UpdatePort(), "/dezoz.zip", 1));
    sim.SetHang("dezoz.zip", false);
    auto reply = RawGet(UpdatePort(), "/dezoz.zip");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "zip");
}

}  // namespace
}  // namespace lz::sim
