#pragma once

#include <string>
#include <string_view>

namespace lz {

// Texts live as UTF-8 inside the program; the platform speaks GBK (code page 936)
// on the wire and in the table store. These convert at those edges.

// Characters that GBK cannot represent become "?".
std::string Utf8ToGbk(std::string_view utf8);

// Bytes that are not valid GBK become U+FFFD; never fails.
std::string GbkToUtf8(std::string_view gbk);

// Length of the text once encoded in GBK: a Chinese character counts 2.
int GbkLength(std::string_view utf8);

}  // namespace lz
