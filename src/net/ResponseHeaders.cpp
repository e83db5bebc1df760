/*
 * Parses status lines, gathers the header lines of a transfer and looks values up in them. AddLine
 * takes the lines in order of arrival: a status line goes through ParseStatusLine and resets the
 * block, other lines are stored in a uniform CR LF form. FindHeaderValue relies on that form to
 * split the text again.
 */
#include "net/ResponseHeaders.h"

#include "net/AsciiCase.h"

namespace lz {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One line end as it came: CR LF or a lone LF.
std::string_view WithoutLineEnd(std::string_view line) {
    // CR LF has to be tested first; a line ending in it also ends in LF, and the CR would be left
    // behind.
    if (line.ends_with("\r\n")) {
        line.remove_suffix(2);
    } else if (line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    return line;
}

bool IsReasonCharacter(char c) {
    // char may be signed; without the cast, bytes from 0x80 up would compare as negative and be
    // refused.
    const auto byte = static_cast<unsigned char>(c);
    return c == '\t' || (byte >= 0x20 && byte != 0x7F);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<StatusLine> ParseStatusLine(std::string_view line) {
    line = WithoutLineEnd(line);
    constexpr std::string_view kProtocol = "HTTP/";
    if (!line.starts_with(kProtocol)) return std::nullopt;
    line.remove_prefix(kProtocol.size());
    if (line.empty() || !IsDigit(line.front())) return std::nullopt;
    line.remove_prefix(1);
    // The minor version is optional, so both "HTTP/1.1 200" and "HTTP/2 200" reach the next check
    // with " 200" left.
    if (line.size() >= 2 && line.front() == '.' && IsDigit(line[1])) line.remove_prefix(2);
    if (line.size() < 4 || line.front() != ' ' || !IsDigit(line[1]) || !IsDigit(line[2]) || !IsDigit(line[3]))
        return std::nullopt;
    const int status = (line[1] - '0') * 100 + (line[2] - '0') * 10 + (line[3] - '0');
    if (status < 100) return std::nullopt;
    line.remove_prefix(4);
    if (line.empty()) return StatusLine{status, {}};
    // A fourth digit ends up here: "HTTP/1.1 2000" leaves "0" after the status and is refused.
    if (line.front() != ' ') return std::nullopt;
    line.remove_prefix(1);
    for (char c : line) {
        if (!IsReasonCharacter(c)) return std::nullopt;
    }
    return StatusLine{status, std::string(line)};
}

bool ResponseHeaderBlock::AddLine(std::string_view line, size_t maxBytes) {
    // The prefix alone resets the block. If the rest does not parse, status and text are cleared
    // too, so nothing of the previous response remains.
    if (line.starts_with("HTTP/")) {
        const std::optional<StatusLine> parsed = ParseStatusLine(line);
        status_ = parsed ? parsed->status : 0;
        statusText_ = parsed ? parsed->reason : std::string();
        lines_.clear();
        return true;
    }
    line = WithoutLineEnd(line);
    // The empty line that closes a header section is accepted but not stored.
    if (line.empty()) return true;
    // The first test keeps the subtraction in the second from wrapping below zero. With maxBytes
    // 100, a 20-byte line fits while at most 78 bytes are stored.
    if (line.size() + 2 > maxBytes || lines_.size() > maxBytes - line.size() - 2) return false;
    // A CR or NUL inside a field would break the one-line-per-header form; HTTP lets a
    // recipient read either as a space.
    for (char c : line) lines_ += (c == '\r' || c == '\0') ? ' ' : c;
    lines_ += "\r\n";
    return true;
}

std::string FindHeaderValue(std::string_view lines, std::string_view name) {
    while (!lines.empty()) {
        const size_t lineEnd = lines.find("\r\n");
        const std::string_view line = lines.substr(0, lineEnd);
        // A last line without CR LF is still searched; the rest then becomes empty and ends the
        // loop.
        lines = lineEnd == std::string_view::npos ? std::string_view() : lines.substr(lineEnd + 2);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && EqualsIgnoringCase(line.substr(0, colon), name))
            return std::string(TrimBlanks(line.substr(colon + 1)));
    }
    return {};
}

}  // namespace lz
