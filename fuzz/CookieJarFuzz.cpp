// The own cookie jar of the request class: the Set-Cookie lines of a response merged into
// it (with and without keeping removed cookies), and a caller's replacement jar, merge
// text and names to delete. Input: raw response header bytes, replacement, names and
// merge text, separated by two NUL bytes each.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "HeaderLines.h"
#include "net/CookieJarText.h"
#include "net/HttpRequest.h"
#include "net/ResponseHeaderText.h"

namespace {

using lz::fuzz::HasNoControlBreak;

// A jar in its framing: "; " in front and behind, nothing that would break the Cookie
// header, and the header value framed again gives the very same jar.
void CheckFraming(const std::string& jar) {
    LZ_FUZZ_CHECK(jar.starts_with(lz::kEmptyCookieJar));
    LZ_FUZZ_CHECK(jar.ends_with(lz::kEmptyCookieJar));
    const std::string header = lz::UnframedCookieJar(jar);
    LZ_FUZZ_CHECK(HasNoControlBreak(header));
    LZ_FUZZ_CHECK(lz::FramedCookieJar(header) == jar);
}

// What the jar must hold after merging these cookies into an empty jar: the last text of
// every name, in the place its name first arrived, minus the removed ones.
std::map<std::string, std::string> Expected(const std::vector<std::string>& cookies, bool keepRemoved) {
    std::map<std::string, std::string> held;
    for (const std::string& cookie : cookies) {
        const size_t equals = cookie.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = cookie.substr(0, equals);
        const bool removed = lz::HasRemovalMarker(cookie);
        const bool known = held.contains(name);
        if (!known) {
            if (!removed) held[name] = cookie;
        } else if (keepRemoved && (removed || equals + 1 == cookie.size())) {
            continue;
        } else if (removed) {
            held.erase(name);
        } else {
            held[name] = cookie;
        }
    }
    return held;
}

void CheckMerge(const std::vector<std::string>& cookies, bool keepRemoved) {
    std::string jar(lz::kEmptyCookieJar);
    lz::MergeResponseCookies(jar, cookies, keepRemoved);
    CheckFraming(jar);
    const std::map<std::string, std::string> held = Expected(cookies, keepRemoved);
    for (const std::string& cookie : cookies) {
        const std::string name = cookie.substr(0, cookie.find('='));
        if (name.empty() || name == cookie) continue;
        const auto found = held.find(name);
        LZ_FUZZ_CHECK(lz::JarCookieValue(jar, name, true) == (found == held.end() ? "" : found->second));
    }
    // Removing every name again leaves the empty jar.
    std::string names;
    for (const auto& [name, cookie] : held) names += name + ";";
    if (!held.contains("")) {
        lz::DeleteCookieNames(jar, names);
        LZ_FUZZ_CHECK(jar == lz::kEmptyCookieJar);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [raw, replacement, deleted, merged] =
        lz::fuzz::PartsOf<4>(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::string headers = lz::fuzz::HeaderLinesOf(raw);
    const std::vector<std::string> cookies = lz::SetCookieTexts(headers);
    for (const std::string& cookie : cookies) {
        LZ_FUZZ_CHECK(!cookie.empty() && cookie.front() != ' ' && cookie.front() != '\t');
        LZ_FUZZ_CHECK(cookie.find(';') == std::string::npos);
        LZ_FUZZ_CHECK(HasNoControlBreak(cookie));
    }
    LZ_FUZZ_CHECK(HasNoControlBreak(lz::ResponseCookiesText(headers)));
    CheckMerge(cookies, false);
    CheckMerge(cookies, true);

    // What a caller gives the jar: whatever it is, the jar stays framed and the Cookie
    // header it makes stays one whole line.
    static lz::HttpRequest request;
    request.SetCookieMode(1);
    request.CookieJar(std::string());
    request.CookieJar(std::string(replacement));
    request.DeleteCookies(deleted);
    request.MergeCookies(merged);
    LZ_FUZZ_CHECK(HasNoControlBreak(request.CookieJar()));
    LZ_FUZZ_CHECK(request.CookieJarLength() >= 2);
    return 0;
}
