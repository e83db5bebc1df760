/*
 * Builds replies, maps method names to handlers and authenticates callers for them. Text converts
 * UTF-8 to GBK, while Bytes passes its body through unchanged.
 */
#include "sim/MethodTable.h"

#include "encoding/Gbk.h"

namespace lz::sim {

MethodReply MethodReply::Text(std::string_view utf8, int status) {
    return {lz::Utf8ToGbk(utf8), "text/html; charset=gbk", status};
}

MethodReply MethodReply::Bytes(std::string bytes, std::string contentType, int status) {
    return {std::move(bytes), std::move(contentType), status};
}

MethodReply MethodReply::NotFound() {
    return {"", "text/plain", 404};
}

void MethodTable::Add(std::string method, MethodHandler handler) {
    // Adding a name again replaces its earlier handler.
    handlers_.insert_or_assign(std::move(method), std::move(handler));
}

const MethodHandler* MethodTable::Find(std::string_view method) const {
    auto it = handlers_.find(method);
    // The pointer refers into the map, so the table must outlive its use.
    return it == handlers_.end() ? nullptr : &it->second;
}

Account* Caller(const MethodCall& call, SimState& state) {
    return state.Authenticate(call.Value("username"), call.Value("password"));
}

}  // namespace lz::sim
