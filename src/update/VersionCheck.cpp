/*
 * Builds the update addresses from one base and decides from the fetched version text whether an
 * update is due.
 */
#include "update/VersionCheck.h"

#include "service/ServiceCall.h"
#include "service/TextOps.h"

namespace lz {

std::string VersionFileUrl(std::string_view updateBase) {
    return "http://" + std::string(updateBase) + "/dezoz.txt";
}

std::string PackageUrl(std::string_view updateBase) {
    return "http://" + std::string(updateBase) + "/dezoz.zip";
}

bool AnnouncesNewVersion(std::string_view versionFile, std::string_view clientVersion) {
    // A reply without the marker, such as an error page, announces nothing.
    if (!Contains(versionFile, "版本号")) return false;
    // Compared for equality, not order: for client 2.1 a published 2.0 is new too.
    return TextAfterLast(versionFile, "版本号:") != clientVersion;
}

bool NewVersionPublished(HttpRequest& request, std::string_view updateBase, std::string_view clientVersion) {
    return AnnouncesNewVersion(FetchText(request, VersionFileUrl(updateBase)), clientVersion);
}

}  // namespace lz
