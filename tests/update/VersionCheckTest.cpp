/*
 * Pins down when a version file counts as announcing a new version, first on plain strings and
 * then through HTTP requests to a simulated update server. The table cases pass text straight to
 * the judgement, while the fixture cases publish a file, or leave it out, and let the request
 * fetch it. In both, the running version is 1.0.
 */
#include <gtest/gtest.h>

#include "net/HttpRequest.h"
#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"
#include "update/VersionCheck.h"

namespace lz {
namespace {

struct VersionCase {
    const char* name;
    std::string versionFile;
    bool announcesNew;
};

// The expected results follow inequality, not ordering: 0.9 is announced just like 1.1, and a
// trailing line break is enough to differ. Text without the marker announces nothing.
const VersionCase kVersionCases[] = {
    {"SameVersion", "版本号:1.0", false},
    {"TrailingLineBreak", "版本号:1.0\r\n", true},
    {"MarkerWithoutColon", "版本号1.0", true},
    {"NewerVersion", "版本号:1.1", true},
    {"OlderVersion", "版本号:0.9", true},
    {"EmptyVersion", "版本号:", true},
    {"LastMarkerCounts", "版本号:2.0 版本号:1.0", false},
    {"TextBeforeTheMarker", "最新版本号:1.0", false},
    {"NoMarker", "1.0", false},
    {"EmptyReply", "", false},
    {"VersionIsCaseSensitive", "版本号:1.0A", true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VersionCase.
void PrintTo(const VersionCase& row, std::ostream* out) {
    *out << row.name;
}

class VersionTable : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionTable, Judgement) {
    EXPECT_EQ(AnnouncesNewVersion(GetParam().versionFile, "1.0"), GetParam().announcesNew);
}

// Row names become test name suffixes, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(VersionFiles, VersionTable, testing::ValuesIn(kVersionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionCheckTest, FileAddresses) {
    EXPECT_EQ(VersionFileUrl("update.example:8080"), "http://update.example:8080/dezoz.txt");
    EXPECT_EQ(PackageUrl("update.example:8080"), "http://update.example:8080/dezoz.zip");
}

class PublishedVersionTest : public testing::Test {
protected:
    std::string UpdateBase() const { return sim::LoopbackAddress(simulator_.Port(sim::Role::Update)); }

    sim::Simulator simulator_;
    HttpRequest request_;
};

TEST_F(PublishedVersionTest, SameVersionOnTheServer) {
    simulator_.PublishUpdate("版本号:1.0", "package");
    EXPECT_FALSE(NewVersionPublished(request_, UpdateBase(), "1.0"));
    // A failed request also yields false, so the recorded request shows that the server was really
    // asked.
    ASSERT_EQ(simulator_.Requests("dezoz.txt").size(), 1u);
}

TEST_F(PublishedVersionTest, OtherVersionOnTheServer) {
    simulator_.PublishUpdate("版本号:1.0\r\n", "package");
    EXPECT_TRUE(NewVersionPublished(request_, UpdateBase(), "1.0"));
}

TEST_F(PublishedVersionTest, NothingPublished) {
    EXPECT_FALSE(NewVersionPublished(request_, UpdateBase(), "1.0"));
}

TEST_F(PublishedVersionTest, UnreachableServer) {
    // Read before Stop(), while the simulator still holds its port.
    const std::string base = UpdateBase();
    simulator_.Stop();
    EXPECT_FALSE(NewVersionPublished(request_, base, "1.0"));
}

TEST_F(PublishedVersionTest, EmptyUpdateBase) {
    // The built-in default: there is no update server to ask.
    EXPECT_FALSE(NewVersionPublished(request_, "", "1.0"));
}

}  // namespace
}  // namespace lz
