#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz {

// The three shapes of a reply and the two ways of judging one.
namespace ServiceReply {

inline constexpr std::string_view kSuccessMarker = "成功";

// Status text: success when the marker occurs anywhere.
bool IsSuccess(std::string_view reply, std::string_view marker = kSuccessMarker);

// Field list, counted from 0.
std::vector<std::string> Fields(std::string_view reply);

// Field list with a status field: success when field 0 is "1".
bool IsStatusOk(const std::vector<std::string>& fields);

// The server turned the credentials away ("帐号或密码错误", "0|用户名或密码错误", the poll's
// "0|number|用户名或密码错误"): the reply says nothing about what was asked, and the call
// booked nothing.
bool IsLoginRefusal(std::string_view reply);

// What a failed field-list reply shows: the reply with every "0|" removed.
std::string FailureText(std::string_view reply);

// Record list: records on "#c+", fields on "#c-". Only records with more than
// minFieldsExclusive fields are kept.
std::vector<std::vector<std::string>> Records(std::string_view reply, size_t minFieldsExclusive = 0);

// The field at index, or the empty text when the reply is shorter.
std::string FieldAt(const std::vector<std::string>& fields, size_t index);

}  // namespace ServiceReply
}  // namespace lz
