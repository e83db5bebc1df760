#include "numbers/NumberRegion.h"

#include "net/HttpRequest.h"
#include "service/Call.h"
#include "service/ServerConfig.h"
#include "text/PatternMatcher.h"

namespace lz {
namespace {

// Shorter than the platform's own calls: an outside service must not hold up the list.
constexpr int kLookupTimeoutMs = 5000;

}  // namespace

std::string LookupNumberRegion(HttpRequest& request, PatternMatcher& matcher, const std::string& number) {
    const std::string& service = ServerConfig::Instance().numberSegmentService;
    if (service.empty()) return kUnknownRegion;

    TrustServerCertificates(request);
    request.SetTimeouts(kLookupTimeoutMs, kLookupTimeoutMs, kLookupTimeoutMs, kLookupTimeoutMs);
    request.Open("GET", service + number, false);
    request.Send();
    const std::string reply = request.ResponseBodyText();

    matcher.Execute("province:'(.*?)',", reply);
    std::string province = matcher.SubMatchText(1, 1);
    return province.empty() ? kUnknownRegion : province;
}

}  // namespace lz
