#include "NumberPageFixture.h"
#include "net/HttpRequest.h"
#include "numbers/NumberRegion.h"
#include "text/PatternMatcher.h"

namespace lz::test {
namespace {

const std::string kSegmentMethod(sim::kNumberSegmentMethod);

class AttributionWorkerTest : public NumberPageFixture {
protected:
    void StartAttribution() {
        StartLoop(AttributionWorker);
        ASSERT_EQ(clock_.NextWakeIn(), 500);
    }
    size_t Lookups() { return Requests(kSegmentMethod).size(); }
};

TEST_F(AttributionWorkerTest, ProvinceOfTheReplyOrUnknownForAnyFailure) {
    struct Case {
        const char* name;
        const char* reply;
        const char* region;
    };
    const Case cases[] = {
        {"province followed by further fields",
         "__GetZoneResult_ = {\n    mts:'1380013',\n    province:'广东',\n    catName:'中国移动',\n"
         "    telString:'13800138000',\n\tareaVid:'30517',\n\tispVid:'3236139',\n\tcarrier:'广东移动'\n}",
         "广东"},
        {"empty reply", "", "未知"},
        {"empty province",
         "__GetZoneResult_ = {\n    mts:'1380013',\n    province:'',\n    catName:'中国移动'\n}", "未知"},
        {"another form", "<html>not found</html>", "未知"},
    };
    StartAttribution();
    for (const Case& c : cases) {
        AddRow("1380013800" + std::to_string(Rows()));
        sim_.ScriptReply(kSegmentMethod, c.reply);
    }
    Step();
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
        EXPECT_EQ(Cell(row, NumberRow::kRegion), cases[row].region) << cases[row].name;
    }
    EXPECT_EQ(Lookups(), std::size(cases));

    Step();
    EXPECT_EQ(Lookups(), std::size(cases)) << "every row is looked up once, \"未知\" too";
}

TEST_F(AttributionWorkerTest, NewRowsAreLookedUpBackToBackAgainstTheSegmentService) {
    StartAttribution();
    const std::string first = SimTake();
    const std::string second = SimTake();
    const std::string third = SimTake();
    AddRow(first);
    AddRow("");  // a row without a number is skipped
    AddRow(second);
    AddRow(third);

    EXPECT_EQ(Step(), 500) << "one pass, no pause between the lookups";

    const std::vector<std::string> asked = [&] {
        std::vector<std::string> tels;
        for (const sim::LoggedRequest& request : Requests(kSegmentMethod))
            tels.emplace_back(request.Value("tel"));
        return tels;
    }();
    EXPECT_EQ(asked, (std::vector<std::string>{first, second, third}));
    sim_.WithState([&](sim::SimState& state) {
        EXPECT_EQ(Cell(0, NumberRow::kRegion), state.numbers.Find(first)->province);
        EXPECT_EQ(Cell(2, NumberRow::kRegion), state.numbers.Find(second)->province);
        EXPECT_EQ(Cell(3, NumberRow::kRegion), state.numbers.Find(third)->province);
    });
    EXPECT_EQ(Cell(1, NumberRow::kRegion), "");
}

TEST_F(AttributionWorkerTest, UnknownAfterAnOutageStaysWhenTheServiceComesBack) {
    sim_.ScriptRawReply(kSegmentMethod, "", 503);
    StartAttribution();
    AddRow(SimTake());
    Step();
    EXPECT_EQ(Cell(0, NumberRow::kRegion), "未知");
    Step();
    Step();
    EXPECT_EQ(Lookups(), 1u);
}

TEST_F(AttributionWorkerTest, ReplyForARowThatWentMeanwhileIsDropped) {
    StartAttribution();
    AddRow("13800000001");
    AddRow("13800000002");
    sim_.SetHang(kSegmentMethod, true);
    clock_.Advance(500);
    ASSERT_TRUE(WaitForRequests(kSegmentMethod, 1));
    ui::ListDeleteRow(List(), 0);
    sim_.ScriptReply(kSegmentMethod, "province:'江苏',");
    sim_.ScriptReply(kSegmentMethod, "province:'浙江',");
    sim_.SetHang(kSegmentMethod, false);
    ASSERT_TRUE(clock_.WaitForSleepers(1));
    // The neighbour that moved up gets its own answer, in the same pass, never the one
    // asked for the removed number.
    EXPECT_EQ(Cell(0, NumberRow::kNumber), "13800000002");
    EXPECT_EQ(Cell(0, NumberRow::kRegion), "浙江");
    EXPECT_EQ(Lookups(), 2u);
}

TEST_F(AttributionWorkerTest, LookupWithoutAServiceAddressAsksNobody) {
    ServerConfig::Instance().numberSegmentService.clear();
    HttpRequest request;
    PatternMatcher matcher;
    EXPECT_EQ(LookupNumberRegion(request, matcher, "13800138000"), "未知");
    EXPECT_TRUE(sim_.Requests().empty());
}

TEST_F(AttributionWorkerTest, LookupUsesShortTimeOutsAndTheNumberAfterTheAddress) {
    HttpRequest request;
    PatternMatcher matcher;
    sim_.ScriptReply(kSegmentMethod, "province:'四川',");
    EXPECT_EQ(LookupNumberRegion(request, matcher, "13800138000"), "四川");
    EXPECT_EQ(request.CurrentTimeouts(), (HttpRequest::Timeouts{5000, 5000, 5000, 5000}));
    ASSERT_EQ(Requests(kSegmentMethod).size(), 1u);
    EXPECT_EQ(Requests(kSegmentMethod)[0].rawPath, "/" + kSegmentMethod + "?tel=13800138000");
}

}  // namespace
}  // namespace lz::test
