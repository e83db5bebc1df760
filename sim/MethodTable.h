#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/RequestTarget.h"
#include "sim/Role.h"
#include "sim/SimState.h"

namespace lz::sim {

// What a method handler sees of a request.
struct MethodCall {
    Role role;
    std::string method;
    const Keys& keys;
    std::chrono::steady_clock::time_point time;
    // The request's Host and Cookie headers; empty when it had none.
    std::string_view host = {};
    std::string_view cookieHeader = {};

    std::string_view Value(std::string_view key) const { return ValueOf(keys, key); }
    bool Has(std::string_view key) const { return HasKey(keys, key); }
};

// What goes back on the wire.
struct MethodReply {
    std::string body;
    std::string contentType;
    int status = 200;
    // Further header lines, in order (several Set-Cookie lines, a Location).
    std::vector<std::pair<std::string, std::string>> headers = {};

    // A platform text: UTF-8 here, GBK on the wire.
    static MethodReply Text(std::string_view utf8, int status = 200);
    // Bytes sent as they are.
    static MethodReply Bytes(std::string bytes, std::string contentType, int status = 200);
    static MethodReply NotFound();
};

// Handlers run with the state mutex held: they must not block.
using MethodHandler = std::function<MethodReply(const MethodCall&, SimState&)>;

// Handlers by method name. Which port answers a method is fixed by RoleOf, not here.
class MethodTable {
public:
    void Add(std::string method, MethodHandler handler);
    const MethodHandler* Find(std::string_view method) const;

private:
    std::map<std::string, MethodHandler, std::less<>> handlers_;
};

// The reply of every method that checks credentials when they do not match an account.
inline constexpr std::string_view kBadCredentialsText = "用户名或密码错误";

// The account named by the call's "username" and "password" keys, or nothing.
Account* Caller(const MethodCall& call, SimState& state);

}  // namespace lz::sim
