#include "docking/DockingCode.h"

#include "encoding/Gbk.h"

namespace lz::docking {
namespace {

constexpr std::string_view kSpace = " ";
constexpr std::string_view kFullWidthSpace = "\u3000";
constexpr int kLongestRefusedCode = 12;

}  // namespace

std::string TrimSpaces(std::string_view text) {
    bool trimmed = true;
    while (trimmed && !text.empty()) {
        trimmed = false;
        for (std::string_view space : {kSpace, kFullWidthSpace}) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return std::string(text);
}

bool IsFullCode(std::string_view code) {
    return GbkLength(code) > kLongestRefusedCode;
}

}  // namespace lz::docking
