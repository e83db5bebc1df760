#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz {

// One record of a project list reply: 0 project ID, 1 name (for a send-SMS project the
// display name, "(发送号码", ":", the sender numbers joined by "#" and ")"), 2 price,
// 3 unused, 4 favourite flag ("0" = not a favourite; catalogue replies only).
using ProjectRecord = std::vector<std::string>;

// The records of a project list reply with at least minFields fields, in reply order.
// Every half-width and full-width space of the whole reply goes first.
std::vector<ProjectRecord> ProjectRecords(std::string_view reply, size_t minFields);

// A send-SMS project names its sender numbers in field 1.
bool IsSendProject(const ProjectRecord& record);
// The 取号 page is stricter: any name mentioning sending is left out there.
bool IsOfferedForTaking(const ProjectRecord& record);
// "发短信" or "收短信", the 类型 column.
std::string ProjectKindText(const ProjectRecord& record);

// Drop-down labels: "[" + ID + "]" + name + " - {价格}：" + price, and for a send-SMS
// project its display name and " - (发短信)" at the end.
std::string ReceiveProjectLabel(const ProjectRecord& record);
std::string SendProjectLabel(const ProjectRecord& record);

// The part of a send project's name before "(发送号码"; empty without that marker.
std::string SendDisplayName(std::string_view name);
// The sender numbers listed in a send project's name.
std::vector<std::string> SenderNumbers(std::string_view name);

// The project ID text of a drop-down label: the text between "[" and "]".
std::string ProjectIdText(std::string_view label);

}  // namespace lz
