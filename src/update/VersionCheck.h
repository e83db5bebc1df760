#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace lz {

class HttpRequest;

// "http://" + updateBase + "/dezoz.txt" and "/dezoz.zip"; an update base that starts with
// "https://" or "http://" (any letter case) keeps its own scheme.
std::string VersionFileUrl(std::string_view updateBase);
std::string PackageUrl(std::string_view updateBase);

// A version is one or more decimal numbers joined by "." ("1.0", "1.10", "2"). Compared
// number by number, a missing number counting as 0: 1.10 > 1.9, 1.0 == 1.0.0. Nothing
// when either text is no version.
std::optional<std::strong_ordering> CompareVersions(std::string_view left, std::string_view right);
bool IsVersion(std::string_view text);

// The version the version file announces, when it is newer than clientVersion. A text
// without "版本号" announces nothing; otherwise the version is everything after the last
// "版本号:". An older or equal version announces nothing, and so does a text that is no
// version (empty, a trailing line break, letters): the update it would start could never
// be told from a step back.
std::optional<std::string> AnnouncedNewVersion(std::string_view versionFile, std::string_view clientVersion);

// Fetches the version file with the service request shape and judges it. An unreachable
// server gives the empty text and so no update.
std::optional<std::string> PublishedNewVersion(HttpRequest& request, std::string_view updateBase,
                                               std::string_view clientVersion);

}  // namespace lz
