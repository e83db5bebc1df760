#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lz::sim {

// Operators and card kinds as yh_qh numbers them.
enum class Carrier { Mobile = 1, Unicom = 2, Telecom = 3 };
enum class CardKind { Virtual = 1, Real = 2 };

// One mobile number of the platform's pool.
struct PoolNumber {
    std::string number;
    std::string province;
    Carrier carrier = Carrier::Mobile;
    CardKind card = CardKind::Real;
    // Blacklisted numbers are never handed out again.
    bool barred = false;

    // While taken: who holds it, for which project, and its SMS.
    std::string holder;
    std::string projectId;
    // When the SMS arrives by itself; nothing while it waits for an injected one.
    std::optional<std::chrono::steady_clock::time_point> smsDueAt;
    std::optional<std::string> sms;
    // A number of a send project: the result of the text submitted with fdx_tj, which
    // yh_qm hands out like an SMS once smsDueAt has passed.
    std::optional<std::string> sendResult;

    bool Taken() const { return !holder.empty(); }
};

// What the number-segment service knows of a seven-digit segment.
struct Segment {
    std::string province;
    Carrier carrier = Carrier::Mobile;
};

// The platform's numbers: a pool per province, operator and card kind, the numbers each
// user has already used per project (yh_qh with loop 1 skips them), and when the SMS of a
// taken number arrives.
struct NumberPool {
    std::vector<PoolNumber> numbers;
    std::map<std::string, Segment, std::less<>> segments;
    // "user\nproject" -> numbers handed out before.
    std::map<std::string, std::set<std::string>, std::less<>> used;
    // How long after a take the SMS arrives by itself; nothing: only when injected.
    std::optional<std::chrono::milliseconds> smsDelay = std::chrono::seconds(12);
    // How long after fdx_tj the send result comes; nothing: never. And whether the vendors'
    // sends succeed (a result containing "成功") or fail ("失败").
    std::optional<std::chrono::milliseconds> sendResultDelay = std::chrono::seconds(8);
    bool sendsSucceed = true;
    std::mt19937 random{20240506};

    PoolNumber* Find(std::string_view number);
    const Segment* SegmentOf(std::string_view number) const;
};

// The 32 provinces the client's region drop-downs offer, each with numbers of every
// operator and card kind.
NumberPool BuildNumberPool();

// "中国移动", "中国联通", "中国电信".
std::string_view CarrierName(Carrier carrier);
// The short operator name: "移动", "联通", "电信".
std::string_view CarrierShortName(Carrier carrier);

}  // namespace lz::sim
