// The pattern matcher with both pattern and subject from the input (before and after the
// first NUL byte); the subject is what a server sends, the pattern what a caller asks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "encoding/Gbk.h"
#include "text/PatternMatcher.h"

namespace {

// Long inputs only make each run slower, not the search wider.
constexpr size_t kMaxPattern = 256;
constexpr size_t kMaxSubject = 4096;

// The GBK subject holds the match text at the position the matcher reports.
void CheckPosition(const std::string& gbkSubject, const std::string& text, int position) {
    LZ_FUZZ_CHECK(position >= 0 && static_cast<size_t>(position) <= gbkSubject.size());
    const std::string gbkText = lz::Utf8ToGbk(text);
    LZ_FUZZ_CHECK(gbkSubject.compare(static_cast<size_t>(position), gbkText.size(), gbkText) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string_view pattern = input.substr(0, std::min(split, kMaxPattern));
    const std::string_view subject =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1, kMaxSubject);

    lz::PatternMatcher matcher;
    // The flags from the length, so that every combination gets its turn.
    const bool caseSensitive = size & 1;
    const bool multiLine = size & 2;
    const bool global = !(size & 4);
    if (!matcher.Execute(pattern, subject, caseSensitive, multiLine, global)) {
        LZ_FUZZ_CHECK(matcher.MatchCount() == 0 && matcher.MatchText(1).empty());
        return 0;
    }
    LZ_FUZZ_CHECK(matcher.GetPattern() == pattern);

    // Positions count in the GBK form of the subject as the matcher holds it (invalid UTF-8
    // repaired), which is what QString makes of it.
    const std::string gbkSubject = lz::Utf8ToGbk(
        QString::fromUtf8(subject.data(), static_cast<qsizetype>(subject.size())).toStdString());
    const int matches = matcher.MatchCount();
    LZ_FUZZ_CHECK(matches >= 0 && (global || matches <= 1));
    const int groups = matcher.SubMatchCount();
    for (int n = 1; n <= std::min(matches, 50) + 1; ++n) {
        int position = -1;
        const std::string text = matcher.MatchText(n, true, &position);
        if (n > matches) {
            LZ_FUZZ_CHECK(text.empty() && position == -1);
            continue;
        }
        CheckPosition(gbkSubject, text, position);
        for (int g = 0; g <= std::min(groups, 10) + 1; ++g) {
            int groupPosition = -1;
            const std::string group = matcher.SubMatchText(n, g, true, &groupPosition);
            if (groupPosition >= 0) CheckPosition(gbkSubject, group, groupPosition);
        }
    }
    matcher.Replace("[$1|$&|$`|$'|$$|$99]");
    const lz::PatternMatcher copy = matcher.Copy();
    LZ_FUZZ_CHECK(copy.MatchCount() == matches && copy.MatchText(1) == matcher.MatchText(1));
    return 0;
}
