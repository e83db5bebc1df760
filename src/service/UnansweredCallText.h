#pragma once

#include <string>
#include <string_view>

#include "service/Call.h"

namespace lz {

// What went wrong with a call that got no answer, in a few words ("服务器无响应"); the empty
// text for one the server answered. Every such wording of the program comes from here.
std::string CallFailureWords(CallFailure failure);

// The message a handler shows instead of a reply that never came. A call that reads says
// what happened and to try again later ("登录：服务器无响应，请稍后再试。"); a call that
// changes money or account data says that its result is unknown and where to look before
// trying again ("充值结果未知：服务器无响应。请在充值记录中查看…"). None of them holds a
// reply marker ("成功", "处理中") or a field separator, so a handler that judges it as a
// reply takes its failure path and shows it. The empty text for a call the server answered.
std::string UnansweredCallMessage(std::string_view method, CallFailure failure);

// The text a handler shows for a call: the reply when the server answered, else the message
// above. Never empty and never an error page.
std::string ShownReplyText(std::string_view method, const ServiceAnswer& answer);

}  // namespace lz
