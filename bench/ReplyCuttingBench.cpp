// How long turning a large catalogue reply into records takes: the GBK decode, the removal
// of spaces and the record cut. The catalogue page does this after every refresh, on the
// thread that fetched the reply, while the window waits for the rows.
//
// Run: build/bench/ReplyCuttingBench [records]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "encoding/Gbk.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"

namespace {

std::string CatalogueReplyGbk(int records) {
    std::string reply;
    for (int i = 0; i < records; ++i) {
        if (i) reply += "#c+";
        reply += std::to_string(1001 + i) + "#c-美团 外卖 登录 " + std::to_string(i) + "#c-" +
                 std::to_string(1 + i % 9) + ".50#c-" + (i % 5 == 0 ? "2" : "1") + "#c-";
    }
    return lz::Utf8ToGbk(reply);
}

}  // namespace

int main(int argc, char** argv) {
    const int records = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2100;
    const std::string wire = CatalogueReplyGbk(records);
    constexpr int kRounds = 50;
    std::vector<double> millis;
    size_t kept = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        const std::string text = lz::RemoveSpaces(lz::GbkToUtf8(wire));
        kept = lz::ServiceReply::Records(text, 3).size();
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(millis.begin(), millis.end());
    std::printf("records=%d reply=%zu bytes kept=%zu median=%.3f ms p90=%.3f ms max=%.3f ms\n", records,
                wire.size(), kept, millis[kRounds / 2], millis[kRounds * 9 / 10], millis.back());
    return 0;
}
