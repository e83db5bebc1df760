#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lz {

class HttpRequest;

// Extra keys of a method, in the order they go into the path.
using ServiceParams = std::vector<std::pair<std::string, std::string>>;

// The base address (from ServerConfig) that serves a method. Every method has exactly
// one; an unknown method gives the empty text.
const std::string& BaseFor(std::string_view method);

// "http://" + base + "/" + method + "/username=" + user + "&password=" + password, then
// "&key=value" for every parameter, values as given.
std::string ServiceUrl(std::string_view method, std::string_view user, std::string_view password,
                       const ServiceParams& params = {});

// One GET with the service time-outs (15000 ms each), the reply body taken as GBK.
// A transport failure gives the empty text.
std::string FetchText(HttpRequest& request, const std::string& url);

// FetchText with time-outs of the caller's choice for all four phases.
std::string FetchTextWithin(HttpRequest& request, const std::string& url, int timeoutMs);

// The service call with the logged-in user's credentials.
std::string ServiceCall(HttpRequest& request, std::string_view method, const ServiceParams& params = {});

// The service call with credentials that are being typed (login, registration).
std::string ServiceCallAs(HttpRequest& request, std::string_view method, std::string_view user,
                          std::string_view password, const ServiceParams& params = {});

}  // namespace lz
