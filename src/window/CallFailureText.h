#pragma once

#include <string>
#include <string_view>

#include "service/Call.h"

namespace lz {

// What the user reads when a call of method never got an answer: the workflow it belongs
// to and what went wrong, as "取号：连接服务器失败". The empty text for a call the server
// answered. Every such text of the program is made here.
std::string CallFailureText(std::string_view method, CallFailure failure);

// The workflow that a call of method serves, as the window names it ("读取短信" for yh_qm);
// the method itself for one outside the list.
std::string CallWorkflow(std::string_view method);

}  // namespace lz
