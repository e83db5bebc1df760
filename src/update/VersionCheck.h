#pragma once

#include <string>
#include <string_view>

namespace lz {

class HttpRequest;

// "http://" + updateBase + "/dezoz.txt" and "/dezoz.zip"; an update base that starts with
// "https://" or "http://" (any letter case) keeps its own scheme.
std::string VersionFileUrl(std::string_view updateBase);
std::string PackageUrl(std::string_view updateBase);

// Whether the version file announces a version other than ours. A text without
// "版本号" announces nothing; otherwise the version is everything after the last
// "版本号:" (the empty text when the colon is missing), and any difference from
// clientVersion counts, an older or empty version or a trailing line break included.
bool AnnouncesNewVersion(std::string_view versionFile, std::string_view clientVersion);

// Fetches the version file with the service request shape and judges it. An unreachable
// server gives the empty text and so no update.
bool NewVersionPublished(HttpRequest& request, std::string_view updateBase, std::string_view clientVersion);

}  // namespace lz
