#include "update/VersionCheck.h"

#include <algorithm>
#include <vector>

#include "net/UrlParts.h"
#include "service/Call.h"
#include "service/TextOps.h"

namespace lz {
namespace {

// The numbers of a version without their leading zeros, so that numbers of any length
// compare by length first and then digit by digit; nothing when the text is no version.
std::optional<std::vector<std::string_view>> VersionNumbers(std::string_view version) {
    std::vector<std::string_view> numbers;
    for (;;) {
        const size_t dot = version.find('.');
        std::string_view number = version.substr(0, dot);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
        numbers.push_back(number);
        if (dot == std::string_view::npos) return numbers;
        version.remove_prefix(dot + 1);
    }
}

std::strong_ordering CompareNumbers(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) return left.size() <=> right.size();
    return left.compare(right) <=> 0;
}

std::string UpdateFileUrl(std::string_view updateBase, std::string_view file) {
    const std::string scheme = HasHttpScheme(updateBase) ? "" : "http://";
    return scheme + std::string(updateBase) + std::string(file);
}

}  // namespace

std::string VersionFileUrl(std::string_view updateBase) {
    return UpdateFileUrl(updateBase, "/dezoz.txt");
}

std::string PackageUrl(std::string_view updateBase) {
    return UpdateFileUrl(updateBase, "/dezoz.zip");
}

std::optional<std::strong_ordering> CompareVersions(std::string_view left, std::string_view right) {
    const auto leftNumbers = VersionNumbers(left);
    const auto rightNumbers = VersionNumbers(right);
    if (!leftNumbers || !rightNumbers) return std::nullopt;
    const size_t count = std::max(leftNumbers->size(), rightNumbers->size());
    for (size_t at = 0; at < count; ++at) {
        const std::string_view l = at < leftNumbers->size() ? (*leftNumbers)[at] : std::string_view();
        const std::string_view r = at < rightNumbers->size() ? (*rightNumbers)[at] : std::string_view();
        if (const auto order = CompareNumbers(l, r); order != 0) return order;
    }
    return std::strong_ordering::equal;
}

bool IsVersion(std::string_view text) {
    return VersionNumbers(text).has_value();
}

std::optional<std::string> AnnouncedNewVersion(std::string_view versionFile, std::string_view clientVersion) {
    if (!Contains(versionFile, "版本号")) return std::nullopt;
    std::string version = TextAfterLast(versionFile, "版本号:");
    const auto order = CompareVersions(version, clientVersion);
    if (!order || *order <= 0) return std::nullopt;
    return version;
}

std::optional<std::string> PublishedNewVersion(HttpRequest& request, std::string_view updateBase,
                                               std::string_view clientVersion) {
    return AnnouncedNewVersion(Call(TextAddress{VersionFileUrl(updateBase)}, {.request = &request}).text,
                               clientVersion);
}

}  // namespace lz
