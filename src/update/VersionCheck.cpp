#include "update/VersionCheck.h"

#include "net/UrlParts.h"
#include "service/ServiceCall.h"
#include "service/TextOps.h"

namespace lz {
namespace {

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

bool AnnouncesNewVersion(std::string_view versionFile, std::string_view clientVersion) {
    if (!Contains(versionFile, "版本号")) return false;
    return TextAfterLast(versionFile, "版本号:") != clientVersion;
}

bool NewVersionPublished(HttpRequest& request, std::string_view updateBase, std::string_view clientVersion) {
    return AnnouncesNewVersion(FetchText(request, VersionFileUrl(updateBase)), clientVersion);
}

}  // namespace lz
