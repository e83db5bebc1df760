#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lz {

// "HTTP/1.1 404 Not Found": the status and the reason phrase.
struct StatusLine {
    int status = 0;
    std::string reason;
};

// A status line as HTTP defines it: "HTTP/" and a version of one digit (optionally "." and
// another), a space, a three-digit status from 100, then nothing or a space and a reason
// phrase of printable characters, spaces and tabs (bytes above 0x7F allowed); one CR LF or
// LF may end it. Nothing for anything else.
std::optional<StatusLine> ParseStatusLine(std::string_view line);

// The header lines of a response as they arrive, one call per line. Every response of a
// transfer (interim responses and redirects included) starts with its status line, which
// starts the block afresh, so what stays is the final response's.
class ResponseHeaderBlock {
public:
    // False when the lines would grow past maxBytes; the line is then not kept.
    bool AddLine(std::string_view line, size_t maxBytes);

    // 0 when the last status line could not be read, or when there was none.
    int Status() const { return status_; }
    const std::string& StatusText() const { return statusText_; }
    // The header lines, each "Name: value" followed by CR LF.
    const std::string& Lines() const { return lines_; }
    std::string TakeLines() { return std::move(lines_); }

private:
    int status_ = 0;
    std::string statusText_;
    std::string lines_;
};

// The value of the first header of that name (letter case ignored) in lines of the form
// that ResponseHeaderBlock keeps, without surrounding blanks; empty when there is none.
std::string FindHeaderValue(std::string_view lines, std::string_view name);

}  // namespace lz
