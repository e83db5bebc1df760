#pragma once

#include <string>
#include <string_view>

namespace lz::sim {

// A QR code of the text as PNG bytes: black modules of `moduleSize` pixels on white, with
// the standard quiet zone of four modules. The empty text when the text cannot be encoded.
std::string QrPng(std::string_view text, int moduleSize = 6);

}  // namespace lz::sim
