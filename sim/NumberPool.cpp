/*
 * Generates the simulated numbers and resolves a number to its pool entry or its segment.
 * BuildNumberPool crosses 32 provinces, three operators and two card kinds into 192 segments of
 * four numbers, 768 in all. It fills the segment map and the number list from the same segment
 * text, so a pool number's first seven digits lead SegmentOf to the entry's own province and
 * operator. Nothing here is random, so each build gives the same numbers in the same order.
 */
#include "sim/NumberPool.h"

#include <array>

namespace lz::sim {
namespace {

// The provinces of the client's region list (which names 辽宁 twice), in its order.
constexpr std::array<std::string_view, 32> kProvinces = {
    "北京", "上海", "天津", "山东", "福建", "安徽", "宁夏",   "湖北", "河北", "辽宁", "湖南",
    "四川", "山西", "陕西", "江苏", "内蒙", "吉林", "甘肃",   "江西", "河南", "云南", "广西",
    "重庆", "西藏", "海南", "广东", "浙江", "贵州", "黑龙江", "新疆", "澳门", "香港",
};

constexpr std::array<Carrier, 3> kCarriers = {Carrier::Mobile, Carrier::Unicom, Carrier::Telecom};
// The serials come out as 2000, 3379, 4758 and 6137. Up to six per segment keep four digits; a
// seventh would be 10274 and make a number of twelve digits, which SegmentOf rejects.
constexpr int kNumbersPerSegment = 4;

// Seven-digit segments: real cards on each operator's own prefix plus a province code,
// virtual cards on 170 with the operator's fourth digit.
std::string SegmentFor(Carrier carrier, CardKind card, size_t provinceIndex) {
    const int province = static_cast<int>(provinceIndex);
    if (card == CardKind::Real) {
        const char* prefix = carrier == Carrier::Mobile ? "138" : carrier == Carrier::Unicom ? "186" : "189";
        return prefix + std::to_string(1000 + province * 37);
    }
    const char* prefix = carrier == Carrier::Mobile ? "1703" : carrier == Carrier::Unicom ? "1709" : "1700";
    return prefix + std::to_string(100 + province * 7);
}

}  // namespace

// Scans the whole list and returns a pointer into it, or null. The pointer holds until the vector
// grows or shrinks.
PoolNumber* NumberPool::Find(std::string_view number) {
    for (PoolNumber& entry : numbers) {
        if (entry.number == number) return &entry;
    }
    return nullptr;
}

// Any other length is unknown, even when the first seven digits match a segment.
const Segment* NumberPool::SegmentOf(std::string_view number) const {
    if (number.size() != 11) return nullptr;
    auto it = segments.find(number.substr(0, 7));
    return it == segments.end() ? nullptr : &it->second;
}

NumberPool BuildNumberPool() {
    NumberPool pool;
    for (size_t province = 0; province < kProvinces.size(); ++province) {
        for (Carrier carrier : kCarriers) {
            for (CardKind card : {CardKind::Real, CardKind::Virtual}) {
                const std::string segment = SegmentFor(carrier, card, province);
                pool.segments.emplace(segment, Segment{std::string(kProvinces[province]), carrier});
                for (int serial = 0; serial < kNumbersPerSegment; ++serial) {
                    PoolNumber entry;
                    entry.number = segment + std::to_string(2000 + serial * 1379);
                    entry.province = std::string(kProvinces[province]);
                    entry.carrier = carrier;
                    entry.card = card;
                    pool.numbers.push_back(std::move(entry));
                }
            }
        }
    }
    return pool;
}

std::string_view CarrierName(Carrier carrier) {
    switch (carrier) {
        case Carrier::Mobile:
            return "中国移动";
        case Carrier::Unicom:
            return "中国联通";
        case Carrier::Telecom:
            return "中国电信";
    }
    return "";
}

std::string_view CarrierShortName(Carrier carrier) {
    return CarrierName(carrier).substr(std::string_view("中国").size());
}

}  // namespace lz::sim
