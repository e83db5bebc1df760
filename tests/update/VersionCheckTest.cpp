#include <gtest/gtest.h>

#include <optional>

#include "net/HttpRequest.h"
#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"
#include "update/VersionCheck.h"

namespace lz {
namespace {

struct VersionCase {
    const char* name;
    std::string versionFile;
    std::optional<std::string> announced;  // the newer version, when there is one
};

const VersionCase kVersionCases[] = {
    {"SameVersion", "版本号:1.0", std::nullopt},
    {"SameVersionWithMoreNumbers", "版本号:1.0.0", std::nullopt},
    {"SameVersionWithLeadingZero", "版本号:01.00", std::nullopt},
    // Not a version, so nothing that could be a step back is started.
    {"TrailingLineBreak", "版本号:1.1\r\n", std::nullopt},
    {"MarkerWithoutColon", "版本号1.1", std::nullopt},
    {"NewerVersion", "版本号:1.1", "1.1"},
    {"NewerByAThirdNumber", "版本号:1.0.1", "1.0.1"},
    {"NewerMajor", "版本号:2", "2"},
    {"OlderVersion", "版本号:0.9", std::nullopt},
    {"EmptyVersion", "版本号:", std::nullopt},
    {"LastMarkerCounts", "版本号:2.0 版本号:1.0", std::nullopt},
    {"LastMarkerCountsNewer", "版本号:0.1 版本号:1.2", "1.2"},
    {"TextBeforeTheMarker", "最新版本号:1.0", std::nullopt},
    {"NoMarker", "1.1", std::nullopt},
    {"EmptyReply", "", std::nullopt},
    {"Letters", "版本号:1.1A", std::nullopt},
    {"EmptyNumber", "版本号:1..1", std::nullopt},
    {"TrailingDot", "版本号:1.1.", std::nullopt},
    {"Negative", "版本号:-1.1", std::nullopt},
    {"HugeNumber", "版本号:1.99999999999999999999999999", "1.99999999999999999999999999"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VersionCase.
void PrintTo(const VersionCase& row, std::ostream* out) {
    *out << row.name;
}

class VersionTable : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionTable, Judgement) {
    EXPECT_EQ(AnnouncedNewVersion(GetParam().versionFile, "1.0"), GetParam().announced);
}

// Row names become test name suffixes, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(VersionFiles, VersionTable, testing::ValuesIn(kVersionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionCheckTest, VersionsCompareByTheirNumbers) {
    struct Case {
        const char* left;
        const char* right;
        std::optional<std::strong_ordering> order;
    };
    const Case cases[] = {
        {"1.10", "1.9", std::strong_ordering::greater},
        {"1.9", "1.10", std::strong_ordering::less},
        {"1.0", "1", std::strong_ordering::equal},
        {"1.0.1", "1.0", std::strong_ordering::greater},
        {"2.0", "10.0", std::strong_ordering::less},
        {"007", "7", std::strong_ordering::equal},
        {"0.9", "1.0", std::strong_ordering::less},
        {"18446744073709551616", "18446744073709551615", std::strong_ordering::greater},
        {"1.0", "", std::nullopt},
        {"1.0 ", "1.0", std::nullopt},
        {"v1.0", "1.0", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.left, c.right), c.order) << c.left << " vs " << c.right;
    }
}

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
    EXPECT_FALSE(PublishedNewVersion(request_, UpdateBase(), "1.0"));
    ASSERT_EQ(simulator_.Requests("dezoz.txt").size(), 1u);
}

TEST_F(PublishedVersionTest, NewerVersionOnTheServer) {
    simulator_.PublishUpdate("版本号:1.10", "package");
    EXPECT_EQ(PublishedNewVersion(request_, UpdateBase(), "1.9"), "1.10");
}

TEST_F(PublishedVersionTest, OlderVersionOnTheServer) {
    simulator_.PublishUpdate("版本号:0.9", "package");
    EXPECT_FALSE(PublishedNewVersion(request_, UpdateBase(), "1.0"));
}

TEST_F(PublishedVersionTest, NothingPublished) {
    EXPECT_FALSE(PublishedNewVersion(request_, UpdateBase(), "1.0"));
}

TEST_F(PublishedVersionTest, UnreachableServer) {
    const std::string base = UpdateBase();
    simulator_.Stop();
    EXPECT_FALSE(PublishedNewVersion(request_, base, "1.0"));
}

TEST_F(PublishedVersionTest, EmptyUpdateBase) {
    // The built-in default: there is no update server to ask.
    EXPECT_FALSE(PublishedNewVersion(request_, "", "1.0"));
}

}  // namespace
}  // namespace lz
