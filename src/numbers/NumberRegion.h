#pragma once

#include <string>

namespace lz {

class HttpRequest;
class PatternMatcher;

// The home province of a mobile number, asked of the number-segment service with the
// caller's request object and matcher: the text of province:'…', in its reply, or "未知"
// for every kind of failure (no service configured, no answer, another form, empty name).
std::string LookupNumberRegion(HttpRequest& request, PatternMatcher& matcher, const std::string& number);

inline constexpr const char* kUnknownRegion = "未知";

}  // namespace lz
