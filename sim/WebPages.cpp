// A plain web site next to the platform: pages that set cookies and redirect, in every form
// a real site uses, for the cookie and redirect handling of the client's request class.
#include <charconv>

#include "sim/Methods.h"

namespace lz::sim {
namespace {

int NumberOr(std::string_view text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return text.empty() || error != std::errc() || end != text.data() + text.size() ? fallback : value;
}

MethodReply Page(std::string_view text, int status = 200) {
    return MethodReply::Bytes(std::string(text), "text/plain", status);
}

// Every "c" key becomes one Set-Cookie line, exactly as given (attributes, removal markers
// and malformed lines included).
void AddCookieLines(const MethodCall& call, MethodReply& reply) {
    for (const auto& [key, value] : call.keys) {
        if (key == "c") reply.headers.emplace_back("Set-Cookie", value);
    }
}

// "/set_cookie?c=a%3D1%3B%20path%3D%2F&c=b%3D2": sets the cookies of the c keys.
MethodReply SetCookie(const MethodCall& call) {
    MethodReply reply = Page("ok");
    AddCookieLines(call, reply);
    return reply;
}

// "/echo_cookie": the Cookie header of the request as the page.
MethodReply EchoCookie(const MethodCall& call) {
    return Page(call.cookieHeader);
}

// "/redirect?to=...&status=303&c=...": Location exactly as given, with the status (302
// unless given) and the cookies of the c keys.
MethodReply Redirect(const MethodCall& call) {
    MethodReply reply = Page("", NumberOr(call.Value("status"), 302));
    reply.headers.emplace_back("Location", call.Value("to"));
    AddCookieLines(call, reply);
    return reply;
}

// "/redirect_chain?left=3&form=path": while left is above 0, a 302 to the same page with
// left one less, setting the cookie "hop<left>=<left>"; the Location is relative, an
// absolute path ("path") or an absolute URL ("absolute"). At 0 the chain ends with a page.
MethodReply RedirectChain(const MethodCall& call) {
    const int left = NumberOr(call.Value("left"), 0);
    if (left <= 0) return Page("chain end");
    const std::string form(call.Value("form"));
    std::string next = "redirect_chain?left=" + std::to_string(left - 1);
    if (!form.empty()) next += "&form=" + form;
    if (form == "path") next = "/" + next;
    if (form == "absolute") next = "http://" + std::string(call.host) + "/" + next;
    MethodReply reply = Page("", 302);
    reply.headers.emplace_back("Location", next);
    const std::string hop = std::to_string(left);
    reply.headers.emplace_back("Set-Cookie", "hop" + hop + "=" + hop + "; path=/");
    return reply;
}

}  // namespace

void AddWebPages(MethodTable& table) {
    table.Add("set_cookie", [](const MethodCall& call, SimState&) { return SetCookie(call); });
    table.Add("echo_cookie", [](const MethodCall& call, SimState&) { return EchoCookie(call); });
    table.Add("redirect", [](const MethodCall& call, SimState&) { return Redirect(call); });
    table.Add("redirect_chain", [](const MethodCall& call, SimState&) { return RedirectChain(call); });
    table.Add("redirect_loop", [](const MethodCall&, SimState&) {
        MethodReply reply = Page("", 302);
        reply.headers.emplace_back("Location", "redirect_loop");
        return reply;
    });
}

}  // namespace lz::sim
